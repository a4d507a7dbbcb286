#pragma once

#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class ClipPlayer;
}

namespace velmora {

/// Base of the weather that rides with the player: it turns the car's motion into a turn factor and a speed factor.
class EnvironmentController : public engine::Component {
public:
    static void Describe(engine::Schema<EnvironmentController>& p_schema);

    /// What the factors are made from.
    struct CarMotion {
        float curvature = 0.0f;  // degrees
        float curveTolerance = 0.0f;
        float lateralMove = 0.0f;  // metres in this step
        float normalizedSpeed = 0.0f;
    };

    void Follow(const CarMotion& p_motion, float p_deltaTime);
    /// From -1 to 1.
    float TurnFactor() const { return m_turnFactor; }
    float SpeedFactor() const { return m_speedFactor; }

protected:
    void Update() override;

private:
    bool m_onlyOnTurns = false;
    float m_turnSmoothness = 3.0f;

    float m_baseTurnFactor = 0.0f;
    float m_turnFactor = 0.0f;
    float m_speedFactor = 0.0f;
};

/// A sheet of rain that the car's speed and turning slant.
class RainRenderer : public EnvironmentController {
public:
    static void Describe(engine::Schema<RainRenderer>& p_schema);

    virtual void SetAmount(float p_amount);
    /// These two hold until the next step, which sets both from the car.
    void SetSpeed(float p_speed);
    void SetTurns(float p_turn);

protected:
    void Update() override;

private:
    /// Null without a renderer.
    engine::Material* RainMaterial() const;

    float m_minMultiplierY = 1.0f;  // scrolls a second, at rest and at full speed
    float m_maxMultiplierY = 5.0f;
    float m_maxSpeedValue = 17.0f;
    float m_maxTurnValue = 12.0f;

    float m_percentageY = 0.0f;
};

/// The rain of the cockpit view, which moves away from the visor with speed.
class RainRendererFirstPerson : public RainRenderer {
public:
    static void Describe(engine::Schema<RainRendererFirstPerson>& p_schema);

    /// Also switches its object off on the next step; the cockpit view switches it back on.
    void SetAmount(float p_amount) override;

private:
    void Update() override;

    engine::Vec3 m_noSpeedPosition{0.0f, 0.0f, 2.87f};
    engine::Vec3 m_maxSpeedPosition{0.0f, 0.0f, 17.0f};
};

/// Blends two looping clips of snow, one drifting left and one right.
class SnowController : public EnvironmentController {
public:
    static void Describe(engine::Schema<SnowController>& p_schema);

private:
    void OnCreate() override;
    void Update() override;

    std::string m_leftAnimationName = "snow_left";
    std::string m_rightAnimationName = "snow_right";
    float m_minAnimationSpeed = 0.01f;
    float m_maxAnimationSpeed = 5.0f;

    engine::Handle<engine::ClipPlayer> m_animation;
};

/// Slants a shared rain material straight from the player's car, without smoothing.
class RainControl : public engine::Component {
public:
    static void Describe(engine::Schema<RainControl>& p_schema);

private:
    void OnCreate() override;
    void Update() override;

    float m_maxSpeedValue = 12.0f;
    float m_maxTurnValue = 8.0f;
};

/// The race's rain switch: while its object is on, the rain under the player's view is too.
class RainController : public engine::Component {
public:
    static void Describe(engine::Schema<RainController>& p_schema);

private:
    void OnCreate() override;
    void OnEnable() override { ShowRain(true); }
    void OnDisable() override;
    void Update() override;
    void ShowRain(bool p_shown);

    float m_amount = 0.0f;

    std::optional<float> m_cachedAmount;
    std::vector<engine::Handle<RainRenderer>> m_renderers;
};

}  // namespace velmora
