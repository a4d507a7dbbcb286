/*
 * Small components that turn or place their own object anew in each Update, from scene settings
 * and, in two of them, from other objects' positions.
 */
#include "road/decor/Movers.h"

#include "engine/scene/Schema.h"

namespace velmora {

void LookAtTransform::Describe(engine::Schema<LookAtTransform>& p_schema) {
    p_schema.Field("target_to_look_at", &LookAtTransform::m_targetToLookAt);
}

void LookAtTransform::Update() {
    if (m_targetToLookAt) {
        GetObject().LookAt(m_targetToLookAt->Position());
    }
}

void SimpleRotation::Describe(engine::Schema<SimpleRotation>& p_schema) {
    p_schema.Field("rotate_speed", &SimpleRotation::m_rotateSpeed);
}

void SimpleRotation::Update() {
    // Scaling by the step's time makes the speed independent of the frame rate: 90 degrees a
    // second over 0.02 s turns 1.8 degrees.
    GetObject().Rotate(m_rotateSpeed * engine::Time::Delta());
}

void PathSkinner::PathDot::Describe(engine::Schema<PathDot>& p_schema) {
    p_schema.Field("reference", &PathDot::Reference).Required();
    p_schema.Field("weight", &PathDot::Weight);
}

void PathSkinner::Describe(engine::Schema<PathSkinner>& p_schema) {
    p_schema.Field("list", &PathSkinner::m_list);
}

void PathSkinner::Update() {
    // An empty sum would pull the object to x and y 0.
    if (m_list.empty()) {
        return;
    }
    engine::Vec2 sum(0.0f);
    for (const PathDot& dot : m_list) {
        // Weights are not normalized: x positions 2 and 6 give 4 with weights of 0.5, but 8 with
        // weights of 1.
        sum += dot.Weight * engine::Vec2(dot.Reference->Position());
    }
    GetObject().SetPosition({sum, GetObject().Position().z});
}

}  // namespace velmora
