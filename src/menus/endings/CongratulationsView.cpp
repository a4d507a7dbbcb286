/*
 * Fills the congratulations screen for one cup when the scene starts. OnStart takes the cup's id
 * out of StaticData, marks the congratulations as given, and either heads back to the map if the
 * cup is unknown or writes the player's progress into four score cards. Two status blocks hold the
 * words for a finished and for a fully completed cup, and one of them is shown.
 */
#include "menus/endings/CongratulationsView.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/endings/ReturnToMap.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemUtils.h"

namespace velmora {

namespace {

// Passed to ReturnToMap when the id matches no cup.
constexpr float kUnknownCupDelaySeconds = 0.55f;

}  // namespace

void CongratulationsView::ScoreCard::Describe(engine::Schema<ScoreCard>& p_schema) {
    p_schema.Field("title", &ScoreCard::Title).Required();
    p_schema.Field("amount", &ScoreCard::Amount).Required();
    p_schema.Field("total", &ScoreCard::Total).Required();
}

// The total carries its own slash: 3 of 8 is written as "3" in Amount and "/8" in Total.
void CongratulationsView::ScoreCard::Show(std::string_view p_titleKey, int p_amount, int p_total) const {
    Title->SetText(TextLocalization::Localize(p_titleKey));
    Amount->SetText(std::to_string(p_amount));
    Total->SetText(fmt::format("/{}", p_total));
}

void CongratulationsView::CupStatus::Describe(engine::Schema<CupStatus>& p_schema) {
    p_schema.Field("parent", &CupStatus::Parent).Required();
    p_schema.Field("particles", &CupStatus::Particles).Required();
    p_schema.Field("cup_name", &CupStatus::CupName).Required();
    p_schema.Field("cup_description", &CupStatus::CupDescription).Required();
}

// Words and particles are switched together, so a hidden status leaves no confetti behind.
void CongratulationsView::CupStatus::SetShown(bool p_shown) const {
    Parent->SetActive(p_shown);
    Particles->SetActive(p_shown);
}

// The name text is a pattern that takes the cup's name, while the description is used as it
// stands. p_cupName must already be localized.
void CongratulationsView::CupStatus::Fill(std::string_view p_nameKey, std::string_view p_cupName,
                                          std::string_view p_descriptionKey) const {
    CupName->SetText(engine::Format(TextLocalization::Localize(p_nameKey), p_cupName));
    CupDescription->SetText(TextLocalization::Localize(p_descriptionKey));
}

void CongratulationsView::Describe(engine::Schema<CongratulationsView>& p_schema) {
    p_schema.Field("title", &CongratulationsView::m_title).Required();
    p_schema.Field("coin_count", &CongratulationsView::m_coinCount).Required();
    p_schema.Field("trophies", &CongratulationsView::m_trophies).Required();
    p_schema.Field("pro_scores", &CongratulationsView::m_proScores).Required();
    p_schema.Field("cars", &CongratulationsView::m_cars).Required();
    p_schema.Field("upgrades", &CongratulationsView::m_upgrades).Required();
    p_schema.Field("finished", &CongratulationsView::m_finished).Required();
    p_schema.Field("completed100", &CongratulationsView::m_completed100).Required();
}

void CongratulationsView::OnStart() {
    UserProfilePersistence& profile = UserProfilePersistence::Instance();
    // The exchange leaves the id empty, so a later start does not celebrate the same cup again
    // unless the id is set anew.
    const std::string cupId = std::exchange(StaticData::CongratulationsCupId, {});
    const std::shared_ptr<Cup> cup = GameItemContainer::Instance().GetGameItem<Cup>(cupId);
    // Even for an unknown cup, which would otherwise stand between the player and the map for good.
    profile.SetCongratsGiven(cupId);
    if (!cup) {
        Start(ReturnToMap(kUnknownCupDelaySeconds));
        return;
    }

    const CupProgress progress = PlayerItemUtils::GetPlayerProgress(*cup);
    m_title->SetText(TextLocalization::Localize("congratulations_title"));
    // The profile is dereferenced unchecked, so this scene needs one to be loaded.
    m_coinCount->SetText(std::to_string(profile.GetUserProfile()->NumberOfTokens));
    m_trophies.Show("card_gold_trophies", progress.FirstPlaces, progress.RaceCount);
    m_proScores.Show("card_pro_scores", progress.ProScores, progress.ProScoreTotal);
    m_cars.Show("card_cars_unlocked", progress.CarsUnlocked, progress.CarsTotal);
    m_upgrades.Show("card_upgrades", progress.UpgradesUnlocked, progress.UpgradesTotal);

    // Completion is decided by HasCompletedCupPro, not by the numbers on the cards.
    const bool isCompleted = PlayerItemUtils::HasCompletedCupPro(*cup);
    const std::string& cupName = TextLocalization::Localize(cup->ItemName);
    m_completed100.SetShown(isCompleted);
    m_finished.SetShown(!isCompleted);
    // Both blocks are filled whichever is visible; SetShown alone decides what the player sees.
    m_completed100.Fill("congratulations_cup_completed", cupName, "congratulations_100_percent");
    m_finished.Fill("congratulations_some_cup", cupName, "congratulations_you_finished");
}

}  // namespace velmora
