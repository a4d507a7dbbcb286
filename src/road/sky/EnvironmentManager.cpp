/*
 * Puts the textures of a road's backdrop into the materials of its meshes, plays its environment
 * clip, and keeps two running sums for the weather's effect on handling. The setters and getters
 * go through two local helpers that skip an empty mesh handle, so the materials themselves hold
 * the current textures. A clip reaches the player through SetAnimation and is played there, and
 * again when the application reports that it is initialized. Rain and snow calls end in
 * ChangeHandling, which adds or subtracts the amounts of the current race.
 */
#include "road/sky/EnvironmentManager.h"

#include "core/roots/GxApplication.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "road/car/RoadRace.h"

namespace velmora {

using engine::Handle;

namespace {

// Writes to the shared material, so other renderers that use the same material change too.
void SetTexture(Handle<engine::MeshRenderer> p_mesh, const char* p_name, EnvironmentManager::TexturePtr p_texture) {
    if (p_mesh) {
        p_mesh->SharedMaterial()->SetTexture(p_name, std::move(p_texture));
    }
}

// Reads the material that SetTexture writes. Null comes back when the mesh handle is empty.
EnvironmentManager::TexturePtr GetTexture(Handle<engine::MeshRenderer> p_mesh, const char* p_name) {
    return p_mesh ? p_mesh->SharedMaterial()->GetTexture(p_name) : nullptr;
}

}  // namespace

// The clip in use and the two weather sums are not described here, so they begin with the defaults
// from the header.
void EnvironmentManager::Describe(engine::Schema<EnvironmentManager>& p_schema) {
    p_schema.Field("background_mesh", &EnvironmentManager::m_backgroundMesh);
    p_schema.Field("sky_mesh", &EnvironmentManager::m_skyMesh);
    p_schema.Field("cloud_mesh", &EnvironmentManager::m_cloudMesh);
    p_schema.Field("snow_meshs", &EnvironmentManager::m_snowMeshs);
    p_schema.Field("default_sign", &EnvironmentManager::m_defaultSign);
    p_schema.Field("default_finish_line", &EnvironmentManager::m_defaultFinishLine);
    p_schema.Field("default_day_texture", &EnvironmentManager::m_defaultDayTexture);
    p_schema.Field("default_night_texture", &EnvironmentManager::m_defaultNightTexture);
    p_schema.Field("default_alpha_texture", &EnvironmentManager::m_defaultAlphaTexture);
    p_schema.Field("default_day_texture_small", &EnvironmentManager::m_defaultDayTextureSmall);
    p_schema.Field("default_night_texture_small", &EnvironmentManager::m_defaultNightTextureSmall);
    p_schema.Field("default_alpha_texture_small", &EnvironmentManager::m_defaultAlphaTextureSmall);
    p_schema.Field("default_environment_animation", &EnvironmentManager::m_defaultEnvironmentAnimation);
}

// Without an application instance nothing is subscribed, and a clip then starts only through
// SetAnimation.
void EnvironmentManager::OnStart() {
    if (const Handle<GxApplication> race = GxApplication::Instance()) {
        race->onInitializationComplete.Add(this, &EnvironmentManager::PlayDefaultClip);
        race->FindWeatherSound(GetObject());
    }
}

void EnvironmentManager::SetBackground(TexturePtr p_day, TexturePtr p_night, TexturePtr p_alpha) {
    SetTexture(m_backgroundMesh, "_NightTex", p_night ? p_night : p_day);
    SetTexture(m_backgroundMesh, "_AlphaTex", std::move(p_alpha));
    // The day texture is copied here, not moved, because the check below still reads it. After a
    // move the mesh would be switched off every time.
    SetTexture(m_backgroundMesh, "_DayTex", p_day);
    if (m_backgroundMesh) {
        m_backgroundMesh->SetEnabled(p_day != nullptr);  // a missing texture would be drawn white
    }
}

void EnvironmentManager::SetSun(TexturePtr p_texture) {
    SetTexture(m_skyMesh, "_SunTex", std::move(p_texture));
}

void EnvironmentManager::SetClouds(TexturePtr p_texture) {
    SetTexture(m_cloudMesh, "_CloudTex", std::move(p_texture));
}

// Each mesh gets the texture on its own material, unlike the other setters, so the pointer is
// copied on each pass and never moved.
void EnvironmentManager::SetSnow(TexturePtr p_texture) {
    for (const auto& mesh : m_snowMeshs) {
        mesh->OwnMaterial()->SetMainTexture(p_texture);
    }
}

// A null clip, or an object without a player, returns before anything is touched, so the previous
// clip stays in m_clip and goes on as before.
void EnvironmentManager::SetAnimation(std::shared_ptr<engine::AnimationClip> p_clip) {
    const Handle<engine::ClipPlayer> player = Get<engine::ClipPlayer>();
    if (!p_clip || !player) {
        return;
    }
    // A new player forgets the old clips and their times.
    engine::DestroyNow(*player);
    // This must come before the two calls below, since both read m_clip. The clip is registered
    // under its own name, which is also the name PlayDefaultClip asks for.
    m_clip = std::move(p_clip);
    GetObject().Add<engine::ClipPlayer>().AddClip(m_clip, m_clip->Name());
    PlayDefaultClip();
}

// Plays whatever SetAnimation stored last, not m_defaultEnvironmentAnimation. Until a clip has
// been stored, the initialization event does nothing here.
void EnvironmentManager::PlayDefaultClip() {
    if (m_clip) {
        Get<engine::ClipPlayer>()->Play(m_clip->Name());
    }
}

// The null day texture also disables the background mesh, and the next SetBackground with a day
// texture enables it again. The snow textures, the clip and the weather sums are kept.
void EnvironmentManager::Clear() {
    SetBackground(nullptr, nullptr, nullptr);
    SetSun(nullptr);
    SetClouds(nullptr);
}

EnvironmentManager::TexturePtr EnvironmentManager::GetDayTexture() const {
    return GetTexture(m_backgroundMesh, "_DayTex");
}

EnvironmentManager::TexturePtr EnvironmentManager::GetNightTexture() const {
    return GetTexture(m_backgroundMesh, "_NightTex");
}

EnvironmentManager::TexturePtr EnvironmentManager::GetAlphaTexture() const {
    return GetTexture(m_backgroundMesh, "_AlphaTex");
}

EnvironmentManager::TexturePtr EnvironmentManager::GetSunTexture() const {
    return GetTexture(m_skyMesh, "_SunTex");
}

EnvironmentManager::TexturePtr EnvironmentManager::GetCloudTexture() const {
    return GetTexture(m_cloudMesh, "_CloudTex");
}

// The handling changes in one step. The transition duration plays no part in it.
void EnvironmentManager::StartRain(float /*p_transitionDuration*/) {
    ChangeRain(1.0f);
}

void EnvironmentManager::StopRain(float /*p_transitionDuration*/) {
    ChangeRain(-1.0f);
}

void EnvironmentManager::StartSnow(float /*p_transitionDuration*/) {
    ChangeSnow(1.0f);
}

void EnvironmentManager::StopSnow(float /*p_transitionDuration*/) {
    ChangeSnow(-1.0f);
}

// The amounts are looked up at each call, so a stop cancels its start only if the race gives the
// same values both times. With no current race the call changes nothing.
void EnvironmentManager::ChangeRain(float p_sign) {
    if (const Handle<RoadRace> race = RoadRace::Current()) {
        ChangeHandling(p_sign, race->RainHandling());
    }
}

void EnvironmentManager::ChangeSnow(float p_sign) {
    if (const Handle<RoadRace> race = RoadRace::Current()) {
        ChangeHandling(p_sign, race->SnowHandling());
    }
}

// Rain and snow share these sums, so they can overlap and end in any order. With a CurveFactor of
// 0.25, a start takes the factor from 1.0 to 1.25 and the stop brings it back to 1.0.
void EnvironmentManager::ChangeHandling(float p_sign, const WeatherHandling& p_weather) {
    m_weatherCurveFactor += p_sign * p_weather.CurveFactor;
    m_weatherInputFilter += p_sign * p_weather.InputFilter;
}

}  // namespace velmora
