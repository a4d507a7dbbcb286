#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// In the race scene: turns the race into the selected challenge, or removes itself in any other mode.
class WeeklyChallengeApplyToCurrentScene : public engine::Component {
private:
    void OnStart() override { Start(Apply()); }
    engine::Routine Apply();
};

}  // namespace velmora
