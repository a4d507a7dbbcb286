/*
 * Builds the overlay that lists achievements on the desktop, from the local player record. `Show`
 * creates the template, `OnCreate` fills it once, and `Update` waits for a button to close it.
 * Nothing is refreshed while it is open, so what is won meanwhile shows only the next time. The
 * input is held from `OnCreate` to `OnDestroy`.
 */
#include "services/social/AchievementsScreen.h"

#include "core/input/InputSourceManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/Lists.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "services/social/DesktopGameServices.h"
#include "services/social/SocialManager.h"

namespace velmora {

void AchievementsScreen::Describe(engine::Schema<AchievementsScreen>& p_schema) {
    p_schema.Field("list", &AchievementsScreen::m_list).Required();
    p_schema.Field("won_row", &AchievementsScreen::m_wonRow).Required();
    p_schema.Field("open_row", &AchievementsScreen::m_openRow).Required();
    p_schema.Field("score", &AchievementsScreen::m_score).Required();
    p_schema.Field("tally", &AchievementsScreen::m_tally).Required();
    // A value of zero would scale the list away to nothing.
    p_schema.Field("rows_that_fit", &AchievementsScreen::m_rowsThatFit).Positive();
    p_schema.Method("Close", &AchievementsScreen::Close);
}

void AchievementsScreen::Show() {
    if (!engine::FindInScenes<AchievementsScreen>()) {
        engine::Instantiate(*engine::Assets::LoadTemplate("services/achievements"));
    }
}

void AchievementsScreen::OnCreate() {
    InputSourceManager::Instance().SetHeldByOverlay(true);

    DesktopPlayerRecord record = DesktopPlayerRecord::Load();
    // `AddRow` looks in `m_won`, so it has to be filled before the first row.
    m_won = record.Achievements;
    // A leaderboard without a score reads as 0. The entry that `[]` adds stays in this local copy,
    // which is not saved.
    m_score->SetText(std::to_string(record.Scores[SocialManager::Instance().LeaderboardID()]));

    const auto text = [](const std::string& p_key) { return TextLocalization::Localize("achievement_" + p_key); };
    for (const std::shared_ptr<Cup>& cup : GameItemContainer::WorldTourInstance().GetValidCups()) {
        const std::string name = TextLocalization::Localize(cup->ItemName);
        // A cup outside `kCupIds` gives `Invalid`, and `AddRow` then adds nothing for it.
        AddRow(AchievementDataHolder::GetCupCompletedAchievement(cup->ItemId), name, text("cup_completed_description"));
        AddRow(AchievementDataHolder::GetCup100Achievement(cup->ItemId), engine::Format(text("cup_100_name"), name),
               text("cup_100_description"));
    }
    using enum AchievementType;
    // This is the order on the screen, which is independent of the enum's.
    for (const AchievementType feat :
         {NotASingleScratch, FullSpeedAhead, RoomForImprovements, OSTUnlocked, ExplorerUnlocked, RetroUnlocked}) {
        // The id doubles as the text key: "full_speed_ahead" is looked up as
        // "achievement_full_speed_ahead_name".
        const std::string id = AchievementDataHolder::GetAchievementId(feat);
        AddRow(feat, text(id + "_name"), text(id + "_description"));
    }
    // This must come after the last row. Each child of the list counts, so the list has to be
    // empty in the template.
    m_tally->SetText(fmt::format("{} / {}", m_wonRowCount, m_list->ChildCount()));
    // Ten cups give 20 rows and the feats 6 more, so with 12 that fit the scale is 12 / 26, about
    // 0.46. A short list stays at 1. The feats are added unconditionally, so the count is not
    // zero.
    m_list->SetLocalScale(
        engine::Vec3(std::min(1.0f, static_cast<float>(m_rowsThatFit) / static_cast<float>(m_list->ChildCount()))));
}

void AchievementsScreen::AddRow(AchievementType p_type, const std::string& p_title, const std::string& p_description) {
    if (p_type == AchievementType::Invalid) {
        return;
    }
    const bool isWon = Lists::Contains(m_won, AchievementDataHolder::GetAchievementId(p_type));
    m_wonRowCount += isWon ? 1 : 0;
    const engine::Handle<engine::Object> row = engine::Instantiate(isWon ? *m_wonRow : *m_openRow, m_list);
    row->Find("title")->Get<engine::Text>()->SetText(p_title);
    row->Find("description")->Get<engine::Text>()->SetText(p_description);
}

void AchievementsScreen::Update() {
    const IInputSource* input = InputSourceManager::Instance().GetOverlayInputSource();
    // There may be no source, and then the screen just stays open. Confirm closes as well as
    // cancel, as there is nothing to select.
    if (input && (input->WasCancelButtonPressedThisFrame() || input->WasConfirmButtonPressedThisFrame())) {
        Close();
    }
}

void AchievementsScreen::Close() {
    // At the end of the step, so that the screen below doesn't see the same press.
    engine::Destroy(GetObject());
}

void AchievementsScreen::OnDestroy() {
    // Done here and not in `Close`, so the input is given back also when the screen is destroyed
    // in some other way.
    InputSourceManager::Instance().SetHeldByOverlay(false);
}

}  // namespace velmora
