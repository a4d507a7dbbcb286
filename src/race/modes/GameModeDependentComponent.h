#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its object only in the ticked modes. Use it only where the world tour or a challenge is being played.
class GameModeDependentComponent : public engine::Component {
public:
    static void Describe(engine::Schema<GameModeDependentComponent>& p_schema);

    bool WorldTour = false;
    bool Challenges = false;

protected:
    void OnCreate() override;
};

}  // namespace velmora
