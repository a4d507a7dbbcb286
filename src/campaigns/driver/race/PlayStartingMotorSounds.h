#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// On an object of the countdown: in the driver campaign, the engines rev on the grid while it is shown.
class PlayStartingMotorSounds : public engine::Component {
public:
    static void FadeOutAndStopMotorSounds();

protected:
    void OnEnable() override;
};

}  // namespace velmora
