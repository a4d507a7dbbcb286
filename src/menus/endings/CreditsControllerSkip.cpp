/*
 * Starts listening for buttons 0.75 seconds into the credits, then loads the map on a press.
 */
#include "menus/endings/CreditsControllerSkip.h"

#include "core/flow/LoadingManager.h"

namespace velmora {

namespace {

constexpr float kGraceSeconds = 0.75f;
constexpr float kLeaveDelaySeconds = 0.2f;

}  // namespace

void CreditsControllerSkip::OnStart() {
    engine::CallLater(kGraceSeconds, {this, [this] { m_actionSet.AddListener(*this); }});
}

void CreditsControllerSkip::OnNavButton(NavButton p_button) {
    // Relies on the order of NavButton: directions must stay outside Confirm to Start.
    if (p_button >= NavButton::Confirm && p_button <= NavButton::Start) {
        LoadingManager::LoadScene(EProjectScene::Map, kLeaveDelaySeconds, false);
    }
}

}  // namespace velmora
