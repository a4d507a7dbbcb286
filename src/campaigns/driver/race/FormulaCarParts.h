#pragma once

#include <array>
#include <vector>
#include "engine/scene/Component.h"

namespace engine {
class Renderable;
}

namespace velmora {

class PlayerCar;

/// Turns the player's steering wheel, helmet and front wheels with the input, and pulses the tyre spray with the speed.
class MarvekSteeringWheelAnimationController : public engine::Component {
public:
    using Part = engine::Handle<engine::Object>;
    using Renderers = std::vector<engine::Handle<engine::Renderable>>;

    void Initialize(Part p_helmet, Part p_steeringWheel, std::array<Part, 2> p_wheels, Renderers p_tyreSpray);
    void SetVfxAlphaValues(engine::Vec2 p_range) { m_alphaRange = p_range; }
    /// For a car in a menu, which then calls `TiresVfxUpdate` with a speed of its own.
    void SetupTiresVfxForCarSelectionUse();
    void TiresVfxUpdate(float p_speed);

private:
    void Update() override;

    Part m_helmet;
    Part m_steeringWheel;
    std::array<Part, 2> m_wheels;
    Renderers m_tyreSpray;
    engine::Vec2 m_alphaRange{0.4f, 0.8f};
    float m_target = 0.0f;  // like the amount, from -1 at full left to 1 at full right
    float m_turnAmount = 0.0f;
    float m_turnLerp = 0.5f;
    float m_sprayPhase = 0.0f;
};

/// A formula car's rear light in the rain. Its first child blinks, and its second glows.
class MarvekRearBlinkingLight : public engine::Component {
public:
    void SetBlinkingRainLight(bool p_isInThirdPerson, bool p_breakLightsOff);
    void SetBreakLightsOff(bool p_isOff);

protected:
    void OnCreate() override;

private:
    void Update() override;

    float m_delayCount = 0.0f;
    bool m_toggleLight = false;
    bool m_isInThirdPerson = true;
    bool m_breakLightsOff = true;
};

/// The fuel and nitro lamps on the cockpit's steering wheel.
class MarvekHudController : public engine::Component {
public:
    static void Describe(engine::Schema<MarvekHudController>& p_schema);

    void Initialize(PlayerCar& p_playerCar);

private:
    void Update() override;

    float m_fuelTimer = 0.5f;  // seconds between blinks
    engine::Handle<PlayerCar> m_playerCar;
    engine::Handle<engine::Object> m_fuelLight;
    engine::Handle<engine::Object> m_nitroLight;
    float m_currentTime = 0.0f;
};

}  // namespace velmora
