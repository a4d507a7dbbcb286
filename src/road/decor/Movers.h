#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its object facing another.
class LookAtTransform : public engine::Component {
public:
    static void Describe(engine::Schema<LookAtTransform>& p_schema);

private:
    void Update() override;

    engine::Handle<engine::Object> m_targetToLookAt;
};

/// Spins its object, also while the game is paused.
class SimpleRotation : public engine::Component {
public:
    static void Describe(engine::Schema<SimpleRotation>& p_schema);

private:
    void Update() override;

    engine::Vec3 m_rotateSpeed{};  // degrees a second
};

/// Holds its object at a weighted sum of other objects' x and y.
class PathSkinner : public engine::Component {
public:
    struct PathDot {
        static void Describe(engine::Schema<PathDot>& p_schema);

        engine::Handle<engine::Object> Reference;
        float Weight = 0.0f;
    };

    static void Describe(engine::Schema<PathSkinner>& p_schema);

private:
    void Update() override;

    std::vector<PathDot> m_list;
};

/// Only marks the sun, which `SkyMovementController` turns.
class SunRotationController : public engine::Component {};

}  // namespace velmora
