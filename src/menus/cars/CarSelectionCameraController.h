#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// After each change of UI state, shows one object in the driver campaign and another in all other modes.
class CarSelectionCameraController : public engine::Component {
public:
    static void Describe(engine::Schema<CarSelectionCameraController>& p_schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Object> m_ignoreRaycastDailyChallenges;
    engine::Handle<engine::Object> m_ignoreRaycastMarvek;  // optional
};

}  // namespace velmora
