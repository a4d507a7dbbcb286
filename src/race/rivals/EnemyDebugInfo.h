#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class EnemyCarTrackView;

/// A label on the screen, in grid order, that shows a rival's state; `GlobalConfiguration::ShowEnemyDebug` switches
/// these on.
class EnemyDebugInfo : public engine::Component {
public:
    enum DebugAttribute {
        CurrentSpeed = 1,
        MaxSpeed = 2,
        NormalizedSpeed = 4,
        HoverFactor = 8,
        DriverState = 16,
        IsTurning = 32,
        CurrentOffset = 64,
        DesiredOffset = 128,
    };

protected:
    void OnCreate() override;

private:
    void Update() override;

    engine::Handle<EnemyCarTrackView> m_view;
};

}  // namespace velmora
