/*
 * Turns the motion of the player's car into the look of rain and snow. EnvironmentController
 * smooths that motion into a turn factor and a speed factor; RainRenderer and SnowController run
 * this base Update first, then pass the factors to a material or to two blended clips. RainControl
 * skips the smoothing and reads the car itself. RainController gathers the rain renderers under
 * the player's view, switches them along with its own object and hands them the amount when it
 * changes.
 */
#include "road/weather/WeatherEffects.h"

#include "core/time/TimeManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "framework/events/EventProxy.h"
#include "progression/StaticData.h"
#include "progression/modes/GameMode.h"
#include "road/car/RoadCar.h"
#include "road/car/RoadRace.h"

namespace velmora {

namespace {

constexpr float kFullCurvature = 3.0f;     // degrees
// Negative, so that a sideways move of +0.4 gives a turn of -1.
constexpr float kFullLateralMove = -0.4f;  // metres in a step
// Share of a full turn below which the car counts as going straight: about 0.9 degrees of
// curvature, or 0.12 metres of sideways move.
constexpr float kTurnDeadZone = 0.3f;
// Speeds up the way back to straight: the default smoothness of 3 becomes a rate of 9 a second.
constexpr float kReturnSpeedUp = 3.0f;
// Smoothing comes ever closer to zero without quite landing on it, so anything smaller than this
// is set to zero.
constexpr float kSettledTurn = 0.001f;
constexpr float kFullSlantCurvature = 4.0f;  // degrees

/// Null outside a race, and until the race has made it.
const RoadCar* FindPlayerCar() {
    const auto race = RoadRace::Current();
    return race ? race->PlayerCar() : nullptr;
}

void SetSpeedOf(engine::Material* p_material, float p_speed) {
    static const engine::ParameterId id("_Speed");
    if (p_material) {
        p_material->SetFloat(id, p_speed);
    }
}

void SetTurnOf(engine::Material* p_material, float p_turn) {
    static const engine::ParameterId id("_Turn");
    if (p_material) {
        p_material->SetFloat(id, p_turn);
    }
}

// Changes to this material show on whatever else shares it, unlike those of RainRenderer, which
// asks for its own.
engine::Material* SharedMaterialOf(const engine::Component& p_component) {
    const auto renderer = p_component.Get<engine::Renderable>();
    return renderer ? renderer->SharedMaterial().get() : nullptr;
}

}  // namespace

void EnvironmentController::Describe(engine::Schema<EnvironmentController>& p_schema) {
    p_schema.Field("only_on_turns", &EnvironmentController::m_onlyOnTurns);
    p_schema.Field("turn_smoothness", &EnvironmentController::m_turnSmoothness);
}

void EnvironmentController::Update() {
    // Without a car, both factors keep their last values.
    if (const RoadCar* car = FindPlayerCar()) {
        // A player car implies a current race, so the result can be dereferenced without a check.
        const RoadRace& race = *RoadRace::Current();
        Follow({race.PlayerCurvature(), race.CurveTolerance(), car->LateralOffsetDelta(), car->NormalizedSpeed()},
               TimeManager::deltaTime());
    }
}

void EnvironmentController::Follow(const CarMotion& p_motion, float p_deltaTime) {
    // On a road that is straight within the tolerance, the car's sideways move stands in for the
    // curve, unless m_onlyOnTurns rules that out.
    const bool followsCurve = m_onlyOnTurns || std::abs(p_motion.curvature) > p_motion.curveTolerance;
    const float turn = followsCurve ? p_motion.curvature / kFullCurvature : p_motion.lateralMove / kFullLateralMove;
    const bool turning = std::abs(turn) >= kTurnDeadZone;
    const float rate = turning ? m_turnSmoothness : m_turnSmoothness * kReturnSpeedUp;

    // Past the dead zone the sign alone counts, so a gentle and a sharp curve share the target of
    // 1 or -1. At the default rate and a step of 0.02 seconds, the factor goes from 0 to 0.06 when
    // a curve starts, and from 1 to 0.82 when it ends.
    m_baseTurnFactor = engine::Lerp(m_baseTurnFactor, turning ? engine::Sign(turn) : 0.0f, rate * p_deltaTime);
    if (std::abs(m_baseTurnFactor) < kSettledTurn) {
        m_baseTurnFactor = 0.0f;
    }
    // Scaled by speed, so a car at rest shows no turn: a base of 0.5 at speed 0.4 gives 0.2. The
    // clamp matters for speeds above 1; the speed factor below isn't clamped.
    m_turnFactor = engine::Clamp(std::abs(p_motion.normalizedSpeed) * m_baseTurnFactor, -1.0f, 1.0f);
    m_speedFactor = p_motion.normalizedSpeed;
}

void RainRenderer::Describe(engine::Schema<RainRenderer>& p_schema) {
    p_schema.Base<EnvironmentController>();
    p_schema.Field("min_multiplier_y", &RainRenderer::m_minMultiplierY);
    p_schema.Field("max_multiplier_y", &RainRenderer::m_maxMultiplierY);
    p_schema.Field("max_speed_value", &RainRenderer::m_maxSpeedValue);
    p_schema.Field("max_turn_value", &RainRenderer::m_maxTurnValue);
}

engine::Material* RainRenderer::RainMaterial() const {
    const auto renderer = Get<engine::Renderable>();
    return renderer ? renderer->OwnMaterial().get() : nullptr;
}

void RainRenderer::SetAmount(float p_amount) {
    if (engine::Material* material = RainMaterial()) {
        material->SetFloat("_Amount", p_amount);
    }
}

void RainRenderer::SetSpeed(float p_speed) {
    SetSpeedOf(RainMaterial(), p_speed);
}

void RainRenderer::SetTurns(float p_turn) {
    SetTurnOf(RainMaterial(), p_turn);
}

void RainRenderer::Update() {
    // Has to come first, as the lines below use the factors it sets.
    EnvironmentController::Update();
    SetSpeed(SpeedFactor() * m_maxSpeedValue);
    SetTurns(TurnFactor() * m_maxTurnValue);
    // Scrolls faster with speed: at half speed the default multiplier is 3, so a step of 0.02
    // seconds adds 0.06.
    m_percentageY += TimeManager::deltaTime() * engine::Lerp(m_minMultiplierY, m_maxMultiplierY, SpeedFactor());
    // Drops one whole scroll in either direction, so 1.04 becomes 0.04 and the offset doesn't grow
    // without end.
    if (std::abs(m_percentageY) > 1.0f) {
        m_percentageY -= engine::Sign(m_percentageY);
    }
    if (engine::Material* material = RainMaterial()) {
        material->SetMainTextureOffset({0.0f, m_percentageY});
    }
}

void RainRendererFirstPerson::Describe(engine::Schema<RainRendererFirstPerson>& p_schema) {
    p_schema.Base<RainRenderer>();
    p_schema.Field("no_speed_position", &RainRendererFirstPerson::m_noSpeedPosition);
    p_schema.Field("max_speed_position", &RainRendererFirstPerson::m_maxSpeedPosition);
}

void RainRendererFirstPerson::SetAmount(float p_amount) {
    RainRenderer::SetAmount(p_amount);
    Fenwold::Util::EventProxy::InvokeNextFrame({this, [this] { GetObject().SetActive(false); }});
}

void RainRendererFirstPerson::Update() {
    RainRenderer::Update();
    // At half speed the default positions put the rain at z 9.935, midway between 2.87 and 17.
    GetObject().SetLocalPosition(engine::Lerp(m_noSpeedPosition, m_maxSpeedPosition, SpeedFactor()));
}

void SnowController::Describe(engine::Schema<SnowController>& p_schema) {
    p_schema.Base<EnvironmentController>();
    p_schema.Field("left_animation_name", &SnowController::m_leftAnimationName);
    p_schema.Field("right_animation_name", &SnowController::m_rightAnimationName);
    p_schema.Field("min_animation_speed", &SnowController::m_minAnimationSpeed);
    p_schema.Field("max_animation_speed", &SnowController::m_maxAnimationSpeed);
}

void SnowController::OnCreate() {
    m_animation = Get<engine::ClipPlayer>();
}

void SnowController::Update() {
    EnvironmentController::Update();
    if (!m_animation) {
        return;
    }
    // At rest the turn factor is 0 too and the formula would give 0.6, so an even split is set
    // instead. While moving, a turn factor of 0.2 gives left 0.84 and right 0.16; left has full
    // weight from about 0.33 up, and right from -0.5 down.
    const float leftWeight = SpeedFactor() == 0.0f ? 0.5f : engine::Clamp01((2.0f * TurnFactor() + 1.0f) * 0.6f);
    // A pause stops both clips in place. Otherwise half speed gives 2.505 with the default limits.
    const float speed =
        TimeManager::isPaused() ? 0.0f : engine::Lerp(m_minAnimationSpeed, m_maxAnimationSpeed, SpeedFactor());
    const auto blend = [&](const std::string& p_name, int p_layer, float p_weight) {
        // A clip that the player doesn't have is skipped, and the other one still gets its own
        // weight.
        if (engine::ClipState* state = m_animation->Find(p_name)) {
            state->SetLayer(p_layer);
            state->SetEnabled(true);
            state->SetWeight(p_weight);
            state->SetSpeed(speed);
        }
    };
    blend(m_leftAnimationName, 1, leftWeight);
    blend(m_rightAnimationName, 2, 1.0f - leftWeight);
}

void RainControl::Describe(engine::Schema<RainControl>& p_schema) {
    p_schema.Field("max_speed_value", &RainControl::m_maxSpeedValue);
    p_schema.Field("max_turn_value", &RainControl::m_maxTurnValue);
}

void RainControl::OnCreate() {
    // The shared material may still hold a speed from an earlier use, and Update doesn't write one
    // until there is a car.
    SetSpeedOf(SharedMaterialOf(*this), 0.0f);
}

void RainControl::Update() {
    if (const RoadCar* car = FindPlayerCar()) {
        // With the default limit of 12, 150 km/h out of 300 gives 6. The car's top speed must not
        // be zero.
        SetSpeedOf(SharedMaterialOf(*this), car->CurrentSpeedKPH() / car->MaxSpeedKPH() * m_maxSpeedValue);
        // Full slant is reached at 4 degrees: 2 degrees give 0.5 * 8 = 4 by default, and sharper
        // curves stay at 8.
        SetTurnOf(
            SharedMaterialOf(*this),
            engine::Clamp(RoadRace::Current()->PlayerCurvature() / kFullSlantCurvature, -1.0f, 1.0f) * m_maxTurnValue);
    }
}

void RainController::Describe(engine::Schema<RainController>& p_schema) {
    p_schema.Field("amount", &RainController::m_amount);
}

void RainController::OnCreate() {
    const auto race = RoadRace::Current();
    const auto view = race ? race->FindPlayerView() : nullptr;
    // Without a race or a player view the list stays empty, and the other methods then have no
    // renderers to act on.
    if (!view) {
        return;
    }
    // Inactive ones are included because the rain may be switched off at this moment.
    m_renderers = view->GetAllInChildren<RainRenderer>(engine::Search::IncludeInactive);
    if (CurrentGameMode().DrivesFormulaCars()) {
        // This flag is static and outlasts the component, so OnDisable clears it.
        StaticData::Marvek::RaceIsOnRainEnvironment = true;
        race->SetFormulaRainOnPlayerView();
    } else {
        // Outside the formula modes the cockpit rain leaves the list, so ShowRain and Update don't
        // touch it.
        std::erase_if(m_renderers,
                      [](const auto& p_rain) { return bool(p_rain.template As<RainRendererFirstPerson>()); });
    }
}

void RainController::OnDisable() {
    ShowRain(false);
    StaticData::Marvek::RaceIsOnRainEnvironment = false;
}

void RainController::ShowRain(bool p_shown) {
    for (const auto& renderer : m_renderers) {
        if (renderer) {
            renderer->GetObject().SetActive(p_shown);
        }
    }
}

void RainController::Update() {
    // Stores the new amount and compares it with the one before. The cache starts empty, which
    // differs from a number, so the first step passes on even an amount of 0.
    if (std::exchange(m_cachedAmount, m_amount) != m_amount) {
        for (const auto& renderer : m_renderers) {
            renderer->SetAmount(m_amount);
        }
    }
}

}  // namespace velmora
