/*
 * Feeds two shader parameters from values that others write into the public fields. OnStart
 * announces the component to the view and the car above it, then takes a material of its own if
 * the renderer wears hair; Update computes the sway and sends it. Without such a material the sway
 * is still tracked but goes nowhere.
 */
#include "race/effects/CarShaderEffects.h"

#include "engine/base/Strings.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "race/cars/PlayerCar.h"
#include "race/views/PlayerCarTrackView.h"

namespace velmora {

namespace {

constexpr float kFullSpeed = 100.0f;  // metres a second
constexpr float kSwayDecayPerSecond = 3.0f;

}  // namespace

void CarShaderEffects::Describe(engine::Schema<CarShaderEffects>& p_schema) {
    p_schema.Field("subroot", &CarShaderEffects::m_subroot).Required();
}

void CarShaderEffects::OnStart() {
    if (const engine::Handle<PlayerCarTrackView> view = GetObject().GetInParents<PlayerCarTrackView>()) {
        view->SetupSpecialShader(this);
        if (PlayerCar* const car = view->GetPlayerCar()) {
            car->SetupSpecialShader(this);
        }
    }
    // The subroot must carry a mesh renderer with a material, as both are used unchecked.
    engine::MeshRenderer& renderer = *m_subroot->Get<engine::MeshRenderer>();
    if (engine::Contains(renderer.SharedMaterial()->Name(), "hair")) {
        m_material = renderer.OwnMaterial();
    }
}

void CarShaderEffects::Update() {
    // Adds the old offset less the new one, so the sway opposes the movement: going from 0.2 to
    // 0.5 adds -0.3.
    m_currentLateralSpeed += std::exchange(m_lastLateralSpeed, LateralSpeed) - LateralSpeed;
    // Draws the sway back towards rest. A step of 0.02 seconds removes 6 percent, turning -0.3
    // into -0.282.
    m_currentLateralSpeed = engine::Lerp(m_currentLateralSpeed, 0.0f, kSwayDecayPerSecond * engine::Time::Delta());
    if (m_material) {
        static const engine::ParameterId kSpeed("_Speed");
        static const engine::ParameterId kDirection("_Direction");
        const float direction = engine::Clamp(m_currentLateralSpeed, -1.0f, 1.0f);
        m_material->SetFloat(kSpeed, engine::Clamp01(Speed / kFullSpeed));
        // The sign is flipped in mirror mode, where left and right change places.
        m_material->SetFloat(kDirection, StaticData::MirrorMode() ? -direction : direction);
    }
}

}  // namespace velmora
