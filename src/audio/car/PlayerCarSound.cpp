/*
 * Voices the player's car through parts that PlayerCarSound adds to its own object and destroys
 * with itself. The engine part follows the revolutions in Update and plays gear changes, the hit
 * part picks a crash by speed, and the nitro part chains an intro into a loop; these three listen
 * to events of the car. When the results are shown, the engine and tyre layers are stopped.
 */
#include "audio/car/PlayerCarSound.h"

#include "audio/AudioManager.h"
#include "audio/car/PlayerCarTireSound.h"
#include "core/roots/GxApplication.h"
#include "core/sound/SonvalePool.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "progression/items/CarModel.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"

namespace velmora {
namespace {

// A limit belongs to the bigger class: 19.9 is a small hit, 20 a medium one and 40 a big one.
constexpr float kMediumHitKph = 20.0f;
constexpr float kBigHitKph = 40.0f;

}  // namespace

std::string PlayerEngineSound::ShiftSoundOf(const CarModel& p_model) {
    // A motor type named V8 would give sfx_player_shiftgear_v8_up. The sound check derives its ids
    // through this method too, so a change of the pattern reaches both.
    return fmt::format("sfx_player_shiftgear_{}_up", engine::ToLower(engine::EnumName(p_model.MotorType)));
}

void PlayerEngineSound::Initialize(PlayerCar& p_playerCar) {
    const CarModel& model = *p_playerCar.PropertyManager().GetCarModel();
    m_playerCar = p_playerCar;
    m_shiftGearSoundGroupUp = ShiftSoundOf(model);
    p_playerCar.GetGearBox().OnGearChange.Add(this, &PlayerEngineSound::OnGearChange);

    const engine::MixerGroup& group = p_playerCar.EngineAudioMixerGroup();
    const auto audio = AudioManager::Instance();
    // The clips must come before the mixer group, as SetAudioMixerGroup reaches just the sources
    // that exist by then, and this call creates them.
    SetListOfClips(p_playerCar.MotorSounds(), /*p_useEdges=*/false);
    SetPitchRange(p_playerCar.MinMotorPitch(), p_playerCar.MaxMotorPitch());
    // The car's own group wins, and the audio manager's motor group stands in where the car has
    // none. Without a manager the car's empty group is passed on as it is.
    SetAudioMixerGroup(group || !audio ? group : audio->MotorGroup());
}

void PlayerEngineSound::UpdateValueBeforeInitialization(float p_value) {
    UpdateValue(p_value, VolumeMultiplier());
    m_lastFedFrame = engine::Time::Frame();
}

void PlayerEngineSound::Update() {
    // A value fed in this step stands, so that revving on the grid is heard whichever component runs first.
    if (m_playerCar && m_lastFedFrame != engine::Time::Frame()) {
        UpdateValue(m_playerCar->NormalizedRPM(), VolumeMultiplier());
    }
}

void PlayerEngineSound::OnGearChange(int /*p_gear*/) {
    if (GxApplication::Instance()->Game()->HasGameFinished()) {
        // The first gear change after the finish takes the listener off instead of playing a
        // sound.
        m_playerCar->GetGearBox().OnGearChange.Remove(this, &PlayerEngineSound::OnGearChange);
    } else if (m_playerCar->IsAccelerating()) {
        // A gear change while the car is not accelerating stays silent.
        Sonvale::Play(m_shiftGearSoundGroupUp);
    }
}

void PlayerCarHitSound::Initialize(PlayerCar& p_car) {
    m_car = p_car;
    p_car.onCollision.Add(this, &PlayerCarHitSound::OnCollision);
}

void PlayerCarHitSound::RemoveListeners() {
    if (m_car) {
        m_car->onCollision.RemoveAll(*this);
    }
}

void PlayerCarHitSound::OnCollision(float p_shownKph) {
    if (p_shownKph < kMediumHitKph) {
        Sonvale::Play("sfx_player_hitcrash_small");
    } else if (p_shownKph < kBigHitKph) {
        Sonvale::Play("sfx_player_hitcrash_medium");
    } else {
        Sonvale::Play("sfx_player_hitcrash_big");
    }
}

void PlayerCarNitroSound::Initialize(BaseCar& p_car) {
    m_car = p_car;
    p_car.OnNitro.Add(this, &PlayerCarNitroSound::OnNitro);
    p_car.OnNitroEnd.Add(this, &PlayerCarNitroSound::OnNitroEnd);
    p_car.OnNitroFail.Add(this, &PlayerCarNitroSound::OnNitroFail);
}

void PlayerCarNitroSound::Update() {
    // The flag tells an intro that has run out from a boost that has ended, since nothing is
    // playing in either case.
    if (m_waitingForIntro && !m_playingSound.IsPlaying()) {
        m_waitingForIntro = false;
        PlayHere("sfx_player_nitro_loop", /*p_looped=*/true);
    }
}

void PlayerCarNitroSound::OnDisable() {
    m_waitingForIntro = false;
    if (m_car) {
        m_car->OnNitro.RemoveAll(*this);
        m_car->OnNitroEnd.RemoveAll(*this);
        m_car->OnNitroFail.RemoveAll(*this);
    }
    if (const auto library = Sonvale::Instance(); library && library->AudioPool()) {
        library->AudioPool()->ReturnAllInstanceInUseToPool();
    }
    m_playingSound.Stop();
}

void PlayerCarNitroSound::OnNitro(int /*p_usesLeft*/) {
    PlayHere("sfx_player_nitro_intro", /*p_looped=*/false);
    // From here on Update waits for the intro to end. If the intro could not be played, the loop
    // starts with the next Update.
    m_waitingForIntro = true;
}

void PlayerCarNitroSound::OnNitroEnd(int /*p_usesLeft*/) {
    // Were the flag left set, Update would take the stopped sound for a finished intro and start
    // the loop after the boost.
    m_waitingForIntro = false;
    m_playingSound.Stop();
    Sonvale::Play("sfx_player_nitro_end");
}

void PlayerCarNitroSound::OnNitroFail() {
    Sonvale::Play("sfx_player_nitro_fail");
}

void PlayerCarNitroSound::PlayHere(std::string_view p_soundId, bool p_looped) {
    // A boost that starts during another must not leave the first one's loop without a handle.
    m_playingSound.Stop();
    m_playingSound = Sonvale::Play(p_soundId, GetObject().Position(), p_looped).value_or(PlayingSound());
}

void PlayerCarSound::Initialize(PlayerCar& p_car) {
    if (m_engine) {
        return;
    }
    m_engine = GetObject().Add<PlayerEngineSound>();
    m_engine->Initialize(p_car);
    m_tires = GetObject().Add<PlayerCarTireSound>();
    m_tires->Initialize(p_car);
    m_hit = GetObject().Add<PlayerCarHitSound>();
    m_hit->Initialize(p_car);
    m_nitro = GetObject().Add<PlayerCarNitroSound>();
    m_nitro->Initialize(p_car);
    GxApplication::Instance()->Game()->onResultsShown.Add(this, &PlayerCarSound::OnResultsShown);
}

void PlayerCarSound::FeedRevolutions(float p_rpm) {
    // Revolutions fed before Initialize are dropped, as there is no engine part yet.
    if (m_engine) {
        m_engine->UpdateValueBeforeInitialization(p_rpm);
    }
}

void PlayerCarSound::OnResultsShown() {
    // Both parts have been created by now, because Initialize adds this listener as its last step.
    m_engine->StopAllSources();
    m_tires->StopAllSources();
}

void PlayerCarSound::OnDestroy() {
    if (m_hit) {
        // Unlike the nitro part, the hit part has no OnDisable that takes its listener off the
        // car, so this is done before it is destroyed.
        m_hit->RemoveListeners();
    }
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{m_engine.Get(), m_tires.Get(), m_hit.Get(), m_nitro.Get()}) {
        // The parts are null if Initialize never ran.
        if (part) {
            engine::Destroy(*part);
        }
    }
}

}  // namespace velmora
