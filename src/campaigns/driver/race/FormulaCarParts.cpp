/*
 * Animates the small moving and lit parts of a formula car: the steering pose with the tyre spray,
 * the rear rain light, and the fuel and nitro lamps. The steering and lamp components do nothing
 * in their updates until Initialize has given them their objects. The rain light takes its view
 * and brake state from the car's model handler through two setters, and its own update then
 * toggles the blinking child between those calls.
 */
#include "campaigns/driver/race/FormulaCarParts.h"

#include "campaigns/driver/race/MarvekF1CarModelComponentHandler.h"
#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/input/InputHandler.h"

namespace velmora {

namespace {

constexpr float kSteeringDeadZone = 0.1f;
constexpr float kBlendGainPerSecond = 0.2f;
constexpr float kSteeringWheelDegrees = 40.0f;
constexpr float kHelmetDegrees = 5.0f;
constexpr float kFrontWheelDegrees = 10.0f;
constexpr float kSprayPhasePerSpeed = 0.005f;
constexpr float kRainLightBlinkSeconds = 0.5f;

}  // namespace

void MarvekSteeringWheelAnimationController::Initialize(Part p_helmet, Part p_steeringWheel,
                                                        std::array<Part, 2> p_wheels, Renderers p_tyreSpray) {
    m_helmet = p_helmet;
    m_steeringWheel = p_steeringWheel;
    m_wheels = p_wheels;
    m_tyreSpray = std::move(p_tyreSpray);
}

// The steering wheel handle is not set here, so without Initialize the update returns early and
// the spray moves only when TiresVfxUpdate is called directly.
void MarvekSteeringWheelAnimationController::SetupTiresVfxForCarSelectionUse() {
    MarvekF1CarModelComponentHandler& car = *Get<MarvekF1CarModelComponentHandler>();
    m_tyreSpray = car.GetTiresMeshRenderers();
    car.ToggleTireVFX(true);
    car.ToggleTireAnimatedStriped(true);
}

void MarvekSteeringWheelAnimationController::Update() {
    if (!m_steeringWheel || TimeManager::isPaused() || GxApplication::Instance()->Game()->HasResultShown()) {
        return;
    }
    const float axis = GxApplication::Instance()->Input()->GetHorizontalAxis();
    // Input is reduced to three targets: an axis of 0.05 gives 0, while 0.3 already gives a full
    // 1.
    const float target = std::abs(axis) > kSteeringDeadZone ? engine::Sign(axis) : 0.0f;
    // A new target restarts the blend, so that the turn begins gently instead of jumping at the
    // factor reached for the old one.
    if (std::exchange(m_target, target) != target) {
        m_turnLerp = 0.0f;
    }
    // The factor grows by 0.2 a second, reaching 1 five seconds after a change of target. As the
    // blend starts from the current amount each time, the movement speeds up and then settles on
    // the target.
    m_turnLerp = std::min(m_turnLerp + engine::Time::Delta() * kBlendGainPerSecond, 1.0f);
    m_turnAmount = engine::Lerp(m_turnAmount, target, m_turnLerp);

    m_steeringWheel->SetLocalEuler({0.0f, 0.0f, -kSteeringWheelDegrees * m_turnAmount});
    m_helmet->SetLocalEuler({0.0f, 0.0f, -kHelmetDegrees * m_turnAmount});
    for (const Part& wheel : m_wheels) {
        wheel->SetLocalEuler({0.0f, kFrontWheelDegrees * m_turnAmount, 0.0f});
    }
    TiresVfxUpdate(GxApplication::Instance()->Game()->GetCarSpeed());
}

void MarvekSteeringWheelAnimationController::TiresVfxUpdate(float p_speed) {
    m_sprayPhase += p_speed * kSprayPhasePerSpeed;
    // The blend runs from the upper bound to the lower: with the range 0.4 to 0.8, a phase of 0
    // gives 0.8 and a sine of 1 or -1 gives 0.4. A speed of 0 leaves the phase, and so the alpha,
    // where it was.
    const float alpha = engine::Lerp(m_alphaRange.y, m_alphaRange.x, std::abs(std::sin(m_sprayPhase)));
    for (const engine::Handle<engine::Renderable>& spray : m_tyreSpray) {
        spray->SetTint(spray->Tint().WithAlpha(alpha));
    }
}

void MarvekRearBlinkingLight::OnCreate() {
    // A random starting time keeps lights created together from blinking in step.
    m_delayCount = engine::Random::Shared().Range(0.0f, kRainLightBlinkSeconds);
    m_toggleLight = engine::Random::Shared().Range(0, 2) == 0;
}

void MarvekRearBlinkingLight::SetBlinkingRainLight(bool p_isInThirdPerson, bool p_breakLightsOff) {
    if (StaticData::Marvek::RaceIsOnRainEnvironment) {
        m_isInThirdPerson = p_isInThirdPerson;
        m_breakLightsOff = p_breakLightsOff;
        GetObject().Child(0).SetActive(p_isInThirdPerson && !p_breakLightsOff && m_toggleLight);
        GetObject().Child(1).SetActive(p_isInThirdPerson);
    }
}

void MarvekRearBlinkingLight::SetBreakLightsOff(bool p_isOff) {
    m_breakLightsOff = p_isOff;
    // Update stops blinking once the flag is false, so the child must be hidden here or it could
    // stay lit. Setting the flag to true lights nothing at once; the next toggle in Update does
    // that.
    if (!p_isOff) {
        GetObject().Child(0).SetActive(false);
    }
}

void MarvekRearBlinkingLight::Update() {
    if (!StaticData::Marvek::RaceIsOnRainEnvironment || !m_isInThirdPerson || !m_breakLightsOff) {
        return;
    }
    m_delayCount += TimeManager::deltaTime();
    if (m_delayCount > kRainLightBlinkSeconds) {
        m_delayCount = 0.0f;
        m_toggleLight = !m_toggleLight;
        GetObject().Child(0).SetActive(m_toggleLight);
    }
}

void MarvekHudController::Describe(engine::Schema<MarvekHudController>& p_schema) {
    p_schema.Field("fuel_timer", &MarvekHudController::m_fuelTimer);
}

void MarvekHudController::Initialize(PlayerCar& p_playerCar) {
    m_playerCar = p_playerCar;
    // The paths start at this component's own object, which is the model's "first_person" part.
    m_fuelLight = GetObject().Find("steeringwheel/steeringwheel_animated/vfx_light_fuel");
    m_nitroLight = GetObject().Find("steeringwheel/steeringwheel_animated/vfx_light_nitro");
}

void MarvekHudController::Update() {
    if (!m_playerCar) {
        return;
    }
    m_nitroLight->SetActive(m_playerCar->IsNitroOn());
    // A full tank forces the lamp dark and leaves before the timer advances. In any other state
    // the lamp flips after each interval, so the default of 0.5 gives roughly one second for a
    // whole on and off cycle.
    if (m_playerCar->FuelTank().FuelState() == EFuelState::Full) {
        m_fuelLight->SetActive(false);
        return;
    }
    m_currentTime += engine::Time::Delta();
    if (m_currentTime > m_fuelTimer) {
        m_currentTime = 0.0f;
        m_fuelLight->SetActive(!m_fuelLight->IsActiveSelf());
    }
}

}  // namespace velmora
