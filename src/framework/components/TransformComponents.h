#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace Fenwold::Components {

/// Pins its object in the world, or to where it began, while a clip holds the matching switch on.
class KeepGlobalPosition : public engine::Component {
public:
    static void Describe(engine::Schema<KeepGlobalPosition>& p_schema);

private:
    void OnCreate() override { m_referenceLocalPos = GetObject().LocalPosition(); }
    void Update() override;

    bool m_resetNow = false;
    bool m_keepPositionNow = false;
    bool m_captureGlobalPosNow = false;  // clears itself
    engine::Vec3 m_referenceLocalPos{0.0f};
    engine::Vec3 m_referencePosition{0.0f};
};

/// Holds a given rotation in the world, however its parents turn.
class ForceGlobalRotation : public engine::Component {
public:
    static void Describe(engine::Schema<ForceGlobalRotation>& p_schema);

private:
    void LateUpdate() override { GetObject().SetEuler(m_rotation); }

    engine::Vec3 m_rotation{0.0f};  // degrees
};

/// Holds the rotation in the world that it began with.
class KeepGlobalRotation : public engine::Component {
    void OnCreate() override { m_rotation = GetObject().Rotation(); }
    void LateUpdate() override { GetObject().SetRotation(m_rotation); }

    engine::Quat m_rotation;
};

/// Keeps facing a target.
class SimpleLookAt : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleLookAt>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::Object> m_target;
};

/// Spins its object about its own axes.
class SimpleRotation : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleRotation>& p_schema);

private:
    void Update() override;

    engine::Vec3 m_speed{0.0f};  // degrees a second
    bool m_unscaledTime = false;
};

/// Spins its object at a speed that follows a curve, over and over.
class SimpleRotationWithCurve : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleRotationWithCurve>& p_schema);

private:
    void Update() override;

    engine::Vec3 m_axis{0.0f};  // degrees a second, where the curve is 1
    engine::Curve m_curve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_period = 1.0f;  // seconds
    bool m_unscaledTime = false;
    float m_elapsedTime = 0.0f;
};

}  // namespace Fenwold::Components
