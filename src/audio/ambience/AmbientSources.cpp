/*
 * Holds two independent components for sounds placed in a scene. One forwards the game's pause and
 * resume to the audio source on its own object; the other plays a sound group when the player's
 * car enters its trigger at speed.
 */
#include "audio/ambience/AmbientSources.h"

#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/contacts/Collider.h"
#include "engine/scene/Schema.h"
#include "race/cars/BaseCar.h"
#include "race/collisions/CarCollidable.h"

namespace velmora {
namespace {

// The limit is inclusive: a pass at 300 sounds, one at 299 does not.
constexpr float kSlowestAudiblePassKph = 300.0f;

}  // namespace

void PausableAudioSource::Describe(engine::Schema<PausableAudioSource>& p_schema) {
    p_schema.Method("PlayPausable", &PausableAudioSource::PlayPausable);
}

void PausableAudioSource::PlayPausable() {
    if (!m_source->IsPlaying()) {
        m_source->Play();
    }
}

void PausableAudioSource::OnCreate() {
    m_source = Get<engine::AudioSource>();
    TimeManager::AddPauseListener({this, &PausableAudioSource::OnPause});
}

void PausableAudioSource::OnPause(bool p_paused) {
    if (!m_source) {
        return;
    }
    if (p_paused) {
        m_source->Pause();
    } else {
        m_source->UnPause();
    }
}

void PropTriggerAudio::Describe(engine::Schema<PropTriggerAudio>& p_schema) {
    p_schema.Field("audio_group_name", &PropTriggerAudio::m_audioGroupName);
}

void PropTriggerAudio::OnCreate() {
    if (m_audioGroupName.empty()) {
        SetEnabled(false);
    }
}

void PropTriggerAudio::OnTriggerEnter(engine::Collider& p_other) {
    const auto collidable = p_other.Get<CarCollidable>();
    // The enabled state is tested here as well, so a trigger that OnCreate switched off for want
    // of a group name stays silent.
    if (!IsEnabled() || !collidable || !collidable->View()) {
        return;
    }
    const BaseCar& car = collidable->Car();
    if (car.IsPlayer() && car.CurrentSpeedKPH() >= kSlowestAudiblePassKph) {
        Sonvale::Play(m_audioGroupName);
    }
}

}  // namespace velmora
