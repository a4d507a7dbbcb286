#pragma once

#include <vector>

#include "race/collisions/IPlayerTrigger.h"
#include "road/props/Collidable.h"

namespace velmora {

namespace MarvekTriggerAreaController {

enum class OnTriggerActions {
    None,
    StopRain,
    StartRain,
    StartCheersCrowdCenter,
    StopCheersCrowd,
    StartCheersCrowdLeft,
    StartCheersCrowdRight,
    StartCheersCrowdCenterInterlagos,
    StartCheersCrowdLeftInterlagos,
    StartCheersCrowdRightInterlagos,
    WhoshEffect,
};

void DoMarvekTriggerAction(OnTriggerActions p_action);

}  // namespace MarvekTriggerAreaController

/// An unseen prop that starts or stops the rain or the crowd when the player's car passes through it.
class MarvekTriggerArea : public PropCollidable, public IPlayerTrigger {
public:
    static void Describe(engine::Schema<MarvekTriggerArea>& p_schema);

    /// Runs its actions in order.
    void OnPlayerPass() const override;

private:
    std::vector<MarvekTriggerAreaController::OnTriggerActions> m_onTriggerActions;
};

}  // namespace velmora
