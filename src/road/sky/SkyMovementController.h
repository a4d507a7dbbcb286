#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CurvePosition;

/// Scrolls the sky and the skyline sideways as the road turns, and up and down as it climbs.
class SkyMovementController : public engine::Component {
public:
    /// How far the rig moves for a full turn of the road, and for a full turn of its pitch.
    static constexpr float kSidewaysSpan = 279.0f;
    static constexpr float VERTICAL_SPAN = 300.0f;

    static void Describe(engine::Schema<SkyMovementController>& p_schema);

    /// Only x and y are used.
    void ApplyOffset(engine::Vec3 p_offset) { m_offset = p_offset; }
    /// Moves the rig for the road's pitch (x) and heading (y) in degrees. The heading is eased in by the fraction.
    void Follow(engine::Vec3 p_roadAngles, float p_hillMagnification, float p_fraction);

private:
    void OnStart() override;
    void Update() override;
    engine::Routine InitializeNextFrame();
    void FollowCar(float p_fraction);

    engine::Handle<CurvePosition> m_referenceCarInSpline;
    engine::Handle<engine::Object> m_sunTransform;
    float m_lerpSpeed = 5.0f;

    float m_lastRotation = 0.0f;  // degrees, not wrapped
    bool m_initialized = false;
    engine::Vec3 m_offset{};
};

}  // namespace velmora
