/*
 * Forwards three button methods to the social service's screens and, in a separate component,
 * links gamepad navigation to a service button. The two components share no state.
 */
#include "menus/settings/MapHudView.h"

#include "engine/canvas/Controls.h"
#include "engine/scene/Schema.h"
#include "services/social/SocialManager.h"
#include "ui/screens/GamepadInputNav.h"

namespace velmora {

void MapHudView::Describe(engine::Schema<MapHudView>& p_schema) {
    p_schema.Method("ShowLeaderboards", &MapHudView::ShowLeaderboards);
    p_schema.Method("ShowAchievements", &MapHudView::ShowAchievements);
    p_schema.Method("ShowQuests", &MapHudView::ShowQuests);
}

void MapHudView::ShowLeaderboards() {
    SocialManager::Instance().ShowLeaderboardUI();
}

void MapHudView::ShowAchievements() {
    SocialManager::Instance().ShowAchievementsUI();
}

void MapHudView::ShowQuests() {
    SocialManager::Instance().ShowQuestsUI();
}

void SetupInputNavForSocialPlatform::Describe(engine::Schema<SetupInputNavForSocialPlatform>& p_schema) {
    p_schema.Field("service_buttons", &SetupInputNavForSocialPlatform::m_serviceButtons).Required();
}

engine::Routine SetupInputNavForSocialPlatform::LinkAfterDelay() {
    constexpr float kDelaySeconds = 1.0f;
    // Which buttons are active is read once, after this wait of one second. A button that appears
    // or disappears later does not change the link.
    co_await engine::Seconds(kDelaySeconds);
    const auto showing =
        std::ranges::find_if(m_serviceButtons, [](const auto& p_button) { return p_button->IsActiveAndEnabled(); });
    // When no service button is showing, the navigation link stays as it was. When several are,
    // the earliest in the list wins.
    if (showing != m_serviceButtons.end()) {
        Get<GamepadInputNav>()->GamepadLeftClicked = *showing;
    }
}

}  // namespace velmora
