#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Trembles its object, more at a higher speed. A car finds it below its view and feeds it.
class CarFeedback : public engine::Component {
public:
    static void Describe(engine::Schema<CarFeedback>& p_schema);

    float Speed = 0.0f;  // metres a second
    float Intensity = 10.0f;

private:
    void Update() override;

    engine::Random m_random;
};

}  // namespace velmora
