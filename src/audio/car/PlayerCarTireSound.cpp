/*
 * Plays what the left and right tyres run over. Each update reads the track info and the two tyre
 * notifiers from the particle instantiator and keeps a drift loop and a surface loop per side
 * matched to the ground under that tyre. Curbs are separate: they use the inherited cross-fade,
 * driven by the car's normalized speed.
 */
#include "audio/car/PlayerCarTireSound.h"

#include "audio/AudioManager.h"
#include "core/roots/GxApplication.h"
#include "progression/StaticData.h"
#include "race/GameManager.h"
#include "race/cars/BaseCar.h"
#include "race/views/ICarTrackView.h"
#include "road/tyres/ParticleInstantiator.h"

namespace velmora {
namespace {

constexpr float kFastestSilentKph = 30.0f;
// A longer id still works, but storing it may allocate.
constexpr std::size_t kLongestUsualId = 32;

/// A tyre is heard on the side where it is seen, which a mirrored race swaps.
float PanOf(bool p_isRightTire) {
    // This is reached through Update, which has already made sure that there is an audio manager.
    const AudioManager& audio = *AudioManager::Instance();
    return p_isRightTire != StaticData::MirrorMode() ? audio.RightPan() : audio.LeftPan();
}

}  // namespace

void PlayerCarTireSound::Initialize(BaseCar& p_car) {
    m_car = p_car;
    m_particle = p_car.View()->TireListener().As<ParticleInstantiator>();
    if (const auto audio = AudioManager::Instance()) {
        // With edges, a car that stands still on a curb makes no curb sound.
        SetListOfClips(audio->CurbSounds(), /*p_useEdges=*/true);
        SetAudioMixerGroup(audio->TerrainGroup());
    }
    // So that a change of surface allocates nothing in the middle of a race.
    for (Loop* loop : {&m_left.Drift, &m_left.Surface, &m_right.Drift, &m_right.Surface}) {
        loop->SoundId.reserve(kLongestUsualId);
    }
}

void PlayerCarTireSound::Update() {
    const TrackTextureInfo* track = m_particle ? m_particle->TrackInfo() : nullptr;
    if (!track || !m_car || !AudioManager::Instance()) {
        return;
    }
    const TireBoundsNotifier& left = *m_particle->LeftTireNotifier();
    const TireBoundsNotifier& right = *m_particle->RightTireNotifier();
    // After the finish the tyre loops are neither changed nor stopped here, while the curbs are
    // still updated.
    if (!GxApplication::Instance()->Game()->HasGameFinished()) {
        UpdateTire(m_left, left, *track);
        UpdateTire(m_right, right, *track);
    }
    UpdateCurbs(track->HasCurb && left.IsAtCurb(), track->HasCurb && right.IsAtCurb());
}

void PlayerCarTireSound::UpdateTire(TireLoops& p_loops, const TireBoundsNotifier& p_tire,
                                    const TrackTextureInfo& p_track) {
    const TrackParticle& ground = p_tire.IsAtDirt() ? p_track.OutsideAt(m_car->LateralOffset()) : p_track.InsideTrack;
    const bool isRolling = m_car->CurrentSpeedKPH() > kFastestSilentKph;
    // An empty id asks KeepPlaying to end the loop.
    KeepPlaying(p_loops.Drift, m_car->IsDrifting() ? ground.DriftSound : std::string_view(), p_tire);
    KeepPlaying(p_loops.Surface, isRolling ? ground.DefaultSound : std::string_view(), p_tire);
}

void PlayerCarTireSound::KeepPlaying(Loop& p_loop, std::string_view p_soundId, const TireBoundsNotifier& p_tire) {
    const bool isRetry = p_loop.SoundId == p_soundId;
    if (isRetry && p_loop.Sound.IsPlaying()) {
        return;
    }
    p_loop.Sound.Stop();
    // The id is kept even if the play below fails. The next step then finds it unchanged but not
    // playing, which makes that attempt a retry that is allowed to fail.
    p_loop.SoundId = p_soundId;
    if (p_soundId.empty()) {
        return;
    }

    // An unknown id is reported once, not in every step.
    p_loop.Sound = Sonvale::Play(p_soundId, GetObject().Position(), /*p_looped=*/true, /*p_allowFail=*/isRetry)
                       .value_or(PlayingSound());
    if (const auto source = p_loop.Sound.Source()) {
        // A tyre counts as the right one if its parent's local x is above 0.
        source->SetPan(PanOf(p_tire.GetObject().Parent()->LocalPosition().x > 0.0f));
        source->SetGroup(AudioManager::Instance()->TerrainGroup());
    }
}

void PlayerCarTireSound::UpdateCurbs(bool p_leftIsOnCurb, bool p_rightIsOnCurb) {
    if (!p_leftIsOnCurb && !p_rightIsOnCurb) {
        // The curb layers are muted, not stopped, so they can be heard again without a new start.
        UpdateValue(m_car->NormalizedSpeed(), 0.0f);
        return;
    }
    // If both tyres are on a curb, the left one decides the side.
    UpdateValue(m_car->NormalizedSpeed(), VolumeMultiplier(), PanOf(!p_leftIsOnCurb));
}

void PlayerCarTireSound::Cleanup() {
    for (const Loop* loop : {&m_left.Drift, &m_left.Surface, &m_right.Drift, &m_right.Surface}) {
        // The base class stops the curb sources, but these four loops were started through Sonvale
        // and have to be ended separately.
        loop->Sound.Stop();
    }
}

}  // namespace velmora
