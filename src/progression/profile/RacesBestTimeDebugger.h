#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Logs the best time of each challenge race when its scene starts.
class RacesBestTimeDebugger : public engine::Component {
protected:
    void OnStart() override;
};

}  // namespace velmora
