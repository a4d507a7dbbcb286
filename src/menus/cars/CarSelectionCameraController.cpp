/*
 * Follows the UI manager's view state changes while enabled. OnEnable subscribes with this object
 * as the owner and OnDisable removes by the same owner, so the two must stay paired.
 */
#include "menus/cars/CarSelectionCameraController.h"

#include "engine/scene/Schema.h"
#include "progression/modes/GameMode.h"
#include "ui/state/UIManager.h"

namespace velmora {

void CarSelectionCameraController::Describe(engine::Schema<CarSelectionCameraController>& p_schema) {
    using Controller = CarSelectionCameraController;
    p_schema.Field("ignore_raycast_daily_challenges", &Controller::m_ignoreRaycastDailyChallenges).Required();
    p_schema.Field("ignore_raycast_marvek", &Controller::m_ignoreRaycastMarvek);
}

void CarSelectionCameraController::OnEnable() {
    Fenwold::UI::Base::UIManager::Instance()->OnAfterViewStateChange.Add(this, [this](const auto& /*p_change*/) {
        // The mode is read at each event, not stored, so a new mode shows from the next state
        // change on. Enabling alone switches nothing.
        const bool isDriverCampaign = CurrentGameMode().DrivesFormulaCars();
        if (m_ignoreRaycastMarvek) {
            m_ignoreRaycastMarvek->SetActive(isDriverCampaign);
        }
        m_ignoreRaycastDailyChallenges->SetActive(!isDriverCampaign);
    });
}

void CarSelectionCameraController::OnDisable() {
    // Without a manager there is nothing to unsubscribe from.
    if (const auto manager = Fenwold::UI::Base::UIManager::Instance()) {
        manager->OnAfterViewStateChange.RemoveAll(*this);
    }
}

}  // namespace velmora
