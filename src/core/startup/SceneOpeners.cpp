/*
 * Holds the setup steps that run as a scene opens: first UI state, language, fonts, game mode,
 * frame rate and version text, plus a profile save on pause. Most act once from OnStart or
 * OnCreate, and some wait first, for a fixed delay or for the profile. They share no members, but
 * meet in StaticData, TextLocalization and the user profile.
 */
#include "core/startup/SceneOpeners.h"

#include <stdexcept>

#include "core/flow/LoadingManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/text/Font.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

constexpr float kFirstStateDelaySeconds = 0.2f;
constexpr float kGameModeDelaySeconds = 1.0f;

bool Take(bool& p_flag) {
    return std::exchange(p_flag, false);
}

std::vector<std::pair<bool*, std::string>>& CampaignReturns() {
    // Built on first use, so a return can be added before anything else here has run.
    static std::vector<std::pair<bool*, std::string>> returns;
    return returns;
}

}  // namespace

std::string LoadFirstUIState::TakeFirstState() {
    const std::initializer_list<std::pair<bool&, std::string_view>> returns{
        {StaticData::ComingBackFromPopup, StaticData::PopupRedirect},
        {StaticData::ComingBackToWeeklyChallenges, "WEEKLY_CHALLENGES"},
    };
    // Order decides between raised flags. If the popup and the weekly flag are both up, this call
    // answers PopupRedirect and the next one "WEEKLY_CHALLENGES".
    for (const auto& [flag, state] : returns) {
        if (Take(flag)) {
            return std::string(state);
        }
    }
    // Emptied before it is called, so one return is answered once.
    if (const std::function<std::string()> campaign = std::exchange(StaticData::ComingBackToCampaign, nullptr)) {
        return campaign();
    }
    for (const auto& [flag, state] : CampaignReturns()) {
        if (Take(*flag)) {
            return state;
        }
    }
    return "MAIN_MENU";
}

void LoadFirstUIState::AddReturn(bool& p_flag, std::string p_state) {
    // Only the address is kept, so the flag must live as long as the list, which is never cleared.
    CampaignReturns().emplace_back(&p_flag, std::move(p_state));
}

void LoadFirstUIState::OnStart() {
    // The flags are read when the delay has run out, so one raised in the meantime still counts.
    engine::CallLater(kFirstStateDelaySeconds, {this, [] { UIStateManager::ChangeState(TakeFirstState()); }});
}

engine::Routine LocalizationInitializer::Initialize() {
    TextLocalization::Init();
    UserProfilePersistence& persistence = UserProfilePersistence::Instance();
    // Waits without a time limit, as the choice below reads the profile.
    while (!persistence.GetUserProfile()) {
        co_await engine::NextFrame{};
    }
    if (persistence.GetUserProfile()->SystemLanguageSet) {
        persistence.SetupGameLanguageFromSaveData();
    } else {
        persistence.SetupGameLanguageFromSystem();
    }
}

void LanguageFontManager::Describe(engine::Schema<LanguageFontManager>& p_schema) {
    p_schema.Field("default_font", &LanguageFontManager::m_defaultFont);
    p_schema.Field("override_infos", &LanguageFontManager::m_overrideInfos);
}

bool LanguageFontManager::ShouldOverride(std::string_view p_fontName) {
    const std::vector<std::string> parts = engine::Split(p_fontName, '_');
    // Only the second part decides: "title_bold" gives true, "title_2_bold" gives false because 2
    // is a number, and "title" gives false because it has one part.
    return parts.size() >= 2 && !engine::ParseInt(parts[1]);
}

void LanguageFontManager::OnStart() {
    const auto special = m_overrideInfos.find(std::string(TextLocalization::CurrentLanguage()));
    // A language that is listed with an empty font does not fall back to the default; its texts
    // keep their fonts.
    const std::shared_ptr<engine::Font>& font = special == m_overrideInfos.end() ? m_defaultFont : special->second;
    if (!font) {
        return;
    }
    // Hidden texts are included, so screens that open later already have the right font.
    for (const auto& text : engine::FindAllInScenes<engine::Text>(engine::Search::IncludeInactive)) {
        if (text->GetFont() && ShouldOverride(text->GetFont()->Name())) {
            text->SetFont(font);
        }
    }
}

void AppPauseChecker::OnApplicationPause(bool p_paused) {
    // Does nothing on the way back, before OnStart, or while there is no profile to save.
    if (p_paused && m_active && UserProfilePersistence::Instance().GetUserProfile()) {
        UserProfilePersistence::Instance().CommitProfile();
    }
}

// Defined here because the header only declares the enum, without its values.
SetGameMode::SetGameMode() : m_gameModeToSet(GameModeType::None) {}

void SetGameMode::Describe(engine::Schema<SetGameMode>& p_schema) {
    p_schema.Field("game_mode_to_set", &SetGameMode::m_gameModeToSet);
}

engine::Routine SetGameMode::SetAfterDelay() {
    co_await engine::Seconds(kGameModeDelaySeconds);
    // Without a mode for this value, the one already set in StaticData stays.
    if (std::shared_ptr<GameMode> mode = GameModes::Make(m_gameModeToSet)) {
        StaticData::SetGameModeData(std::move(mode));
    } else {
        engine::LogError("[SetGameMode] '{}' names no mode to set: {}.", GetObject().Path(),
                         engine::EnumName(m_gameModeToSet));
    }
}

void TargetFPS::OnCreate() {
    // Uses the engine's step rate, so changing that constant changes the frame rate too.
    engine::Platform::SetTargetFrameRate(engine::kStepsPerSecond);
}

void VersionLabel::OnStart() {
    // Needs a text component on the same object.
    Get<engine::Text>()->SetText(engine::Platform::Version());
}

}  // namespace velmora
