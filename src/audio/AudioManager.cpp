/*
 * Chooses and plays each scene's music, moves the mixer between snapshots, and applies the
 * player's sound switches. Nothing is set until the profile has loaded; from then on the loading
 * manager's listeners drive it, fading out when a load starts and choosing snapshot and music when
 * it ends. All music goes through `PlayMusicClip`, which plays a clip at once or waits for the
 * bundles to deliver it. A request counter ties the two ends of that wait together, so that a late
 * clip can't replace newer music.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/car/PlayerCarSound.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "core/time/TimeManager.h"
#include "engine/assets/CheckReport.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/modes/GameMode.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/spline/RaceDataManager.h"

namespace velmora {
namespace {

// As an amplitude this is 10^(-100/20) = 0.00001 of full level, which can't be heard.
constexpr float kSwitchedOffDecibels = -100.0f;

// `PlayForcedMusic` looks these two names up without testing for them, so `forced_music` must hold
// both; `Check` reports content that doesn't.
constexpr const char* kMainMenuMusic = "main_menu";
constexpr const char* kMarvekMenuMusic = "MarvekMenuMusic";
constexpr std::string_view kCareerEndingScene = "ending_marvek_career";
constexpr std::string_view kBundleTrouble = "Trouble playing audio from Bundle";

engine::Handle<AudioManager> g_instance;

// Switching on removes the override instead of writing a level, so no normal volume has to be
// known here.
void Switch(engine::AudioMixer* p_mixer, std::string_view p_parameter, bool p_isOn) {
    if (!p_mixer) {  // a manager that a race had to make for itself has none
        return;
    }
    if (p_isOn) {
        p_mixer->ClearParameter(p_parameter);
    } else {
        p_mixer->SetParameter(p_parameter, kSwitchedOffDecibels);
    }
}

}  // namespace

void ForceMusicPair::Describe(engine::Schema<ForceMusicPair>& p_schema) {
    p_schema.Field("level_name", &ForceMusicPair::LevelName);
    p_schema.Field("music", &ForceMusicPair::Music);
}

void AudioManager::Describe(engine::Schema<AudioManager>& p_schema) {
    p_schema.Field("source", &AudioManager::m_source).Required();
    p_schema.Field("mixer", &AudioManager::m_mixer).Required();
    p_schema.Field("music", &AudioManager::m_music);
    p_schema.Field("classic_tune", &AudioManager::m_classicTune);
    p_schema.Field("forced_music", &AudioManager::m_forcedMusic);
    p_schema.Field("musics_in_bundle", &AudioManager::m_musicsInBundle);
    p_schema.Field("curb_sounds", &AudioManager::m_curbSounds);
    p_schema.Field("motor_group", &AudioManager::m_motorGroup);
    p_schema.Field("terrain_group", &AudioManager::m_terrainGroup);
    p_schema.Field("left_pan", &AudioManager::m_leftPan);
    p_schema.Field("right_pan", &AudioManager::m_rightPan);
    p_schema.Field("title_snapshot", &AudioManager::m_titleSnapshot);
    p_schema.Field("map_snapshot", &AudioManager::m_mapSnapshot);
    p_schema.Field("credits_snapshot", &AudioManager::m_creditsSnapshot);
    p_schema.Field("easter_egg_snapshot", &AudioManager::m_easterEggSnapshot);
    p_schema.Field("congratulations_snapshot", &AudioManager::m_congratulationsSnapshot);
    p_schema.Field("race_snapshot", &AudioManager::m_raceSnapshot);
    p_schema.Field("pause_snapshot", &AudioManager::m_pauseSnapshot);
    p_schema.Field("results_snapshot", &AudioManager::m_resultsSnapshot);
    p_schema.Field("fade_out_snapshot", &AudioManager::m_fadeOutSnapshot);
    p_schema.Field("fade_in_duration", &AudioManager::m_fadeInDuration);
    p_schema.Field("fade_out_duration", &AudioManager::m_fadeOutDuration);
}

// Null until a manager has been created, so callers test it first.
engine::Handle<AudioManager> AudioManager::Instance() {
    return g_instance;
}

void AudioManager::Check(engine::CheckReport& p_report) const {
    for (const char* level : {kMainMenuMusic, kMarvekMenuMusic}) {
        // A missing entry would make the lookup throw, and of two entries only the first would
        // ever be used.
        if (std::ranges::count(m_forcedMusic, level, &ForceMusicPair::LevelName) != 1) {
            p_report.Add(Where(), fmt::format("forced_music needs one entry for '{}'", level));
        }
    }
    for (const std::string& name : m_musicsInBundle) {
        if (!engine::Assets::Exists<engine::AudioClip>(name)) {
            p_report.Add(Where(), fmt::format("musics_in_bundle lists '{}', but there is no such clip", name));
        }
    }
}

void AudioManager::OnCreate() {
    // The first manager lives across scenes, so a later scene that brings its own must give way.
    // Returning at once keeps `g_instance` on the first one.
    if (g_instance) {
        engine::DestroyNow(*this);
        return;
    }
    g_instance = this;
    engine::KeepAcrossScenes(GetObject());
    for (const auto& [levelName, music] : m_forcedMusic) {
        if (!levelName.empty()) {
            // `try_emplace` keeps the first piece when a level is listed twice.
            m_forcedMusicDictionary.try_emplace(levelName, music);
        }
    }
}

void AudioManager::OnStart() {
    TimeManager::AddPauseListener({this, &AudioManager::OnPause});
    LoadingManager::AddListener({this, &AudioManager::OnLoadStart}, {this, &AudioManager::OnLoadFinish});
    Start(ResolveCurbSounds());
    Start(BeginOnceProfileIsLoaded());
}

engine::Routine AudioManager::BeginOnceProfileIsLoaded() {
    // Until then nobody knows whether the player wants any sound.
    while (!UserProfilePersistence::Instance().GetUserProfile()) {
        co_await engine::NextFrame();
    }
    const UserProfile& profile = *UserProfilePersistence::Instance().GetUserProfile();
    InternalSetSfx(profile.SFXOn);
    InternalSetMusic(profile.MusicOn);
    // The scene on show may have finished loading before the profile came, so the end of a load is
    // played out by hand. Without it that scene would stay without snapshot and music until the
    // next load.
    OnLoadFinish();
}

// Swaps each curb clip for the bundle's clip of the same name. Empty entries are skipped but stay
// in place, since the position in the list stands for the speed.
engine::Routine AudioManager::ResolveCurbSounds() {
    co_await AssetBundleManager::WaitUntilLoaded();
    for (Clip& clip : m_curbSounds) {
        if (clip) {
            clip = AssetBundleManager::Instance()->GetAssetFromBundleSync<engine::AudioClip>(clip->Name());
        }
    }
}

void AudioManager::SetSFX(bool p_isOn) {
    if (g_instance) {
        g_instance->InternalSetSfx(p_isOn);
    }
}

void AudioManager::SetMusic(bool p_isOn) {
    if (g_instance) {
        g_instance->InternalSetMusic(p_isOn);
    }
}

// Effects have no single switch in the mixer: each of these parameters is set by itself. A new
// group of effects must be added to this list, or it stays audible with effects off. Music is left
// out because it has its own switch.
void AudioManager::InternalSetSfx(bool p_isOn) {
    for (const char* parameter : {SFX_VOLUME, MOTOR_VOLUME, TERRAIN_VOLUME, UI_VOLUME, UISTINGS_VOLUME,
                                  ENVIRONMENT_VOLUME, UICOUNTDOWN_VOLUME}) {
        Switch(m_mixer.get(), parameter, p_isOn);
    }
}

void AudioManager::InternalSetMusic(bool p_isOn) {
    Switch(m_mixer.get(), MUSIC_VOLUME, p_isOn);
}

void AudioManager::SetResultsSnapshot() {
    m_resultsSnapshot.TransitionTo(m_fadeInDuration);
}

engine::Handle<IPlayerCarSound> AudioManager::AddPlayerCarSound(engine::Object& p_object, PlayerCar& p_car) {
    PlayerCarSound& sound = p_object.Add<PlayerCarSound>();
    sound.Initialize(p_car);
    return sound;
}

// Only the snapshot fades here. The music source plays on until the next scene's choice stops or
// replaces it.
void AudioManager::OnLoadStart() {
    m_fadeOutSnapshot.TransitionTo(m_fadeOutDuration);
    // Every race rumbles on its curbs as soon as it is ready; decoded once, behind the first loading screen.
    for (const Clip& clip : m_curbSounds) {
        engine::Audio::Preload(clip);
    }
}

void AudioManager::OnLoadFinish() {
    SetSnapshotFor(LoadingManager::LoadedScene());
    StartSceneMusic();
}

void AudioManager::OnPause(bool p_paused) {
    if (p_paused) {
        m_pauseSnapshot.TransitionTo(m_fadeInDuration);
    } else {
        // The snapshot from before the pause isn't remembered: resuming chooses by scene again, so
        // a results snapshot set earlier gives way to the race's.
        SetSnapshotFor(LoadingManager::LoadedScene());
    }
}

void AudioManager::SetSnapshotFor(EProjectScene p_scene) {
    switch (p_scene) {
        case EProjectScene::Loading:
            // Leaves the fade-out from `OnLoadStart` in force while the loading screen shows.
            return;
        case EProjectScene::Title:
            return m_titleSnapshot.TransitionTo(m_fadeInDuration);
        case EProjectScene::Game:
            return m_raceSnapshot.TransitionTo(m_fadeInDuration);
        case EProjectScene::Credits:
            return m_creditsSnapshot.TransitionTo(m_fadeInDuration);
        case EProjectScene::Congratulations:
        case EProjectScene::GameOver:
            return m_congratulationsSnapshot.TransitionTo(m_fadeInDuration);
        case EProjectScene::DrumbleEasterEgg:
            return m_easterEggSnapshot.TransitionTo(m_fadeInDuration);
        default:
            return m_mapSnapshot.TransitionTo(m_fadeInDuration);
    }
}

// Tries the choices from the most particular to the most general: the scene's own component (in
// formula car modes only), the piece forced for the level, then the race's music. In such a mode
// "main_menu" is looked up as "MarvekMenuMusic", while the career's ending keeps its name and
// never asks the scene. With no forced piece and no `GxApplication`, nothing is called and the
// current music goes on.
void AudioManager::StartSceneMusic() {
    std::string level = engine::Scenes::Active().Name();
    if (CurrentGameMode().DrivesFormulaCars()) {
        if (level == kMainMenuMusic) {
            level = kMarvekMenuMusic;
        } else if (level != kCareerEndingScene && PlaySceneChosenMusic()) {
            return;
        }
    }
    if (m_forcedMusicDictionary.contains(level)) {
        PlayForcedMusic(level);
    } else if (GxApplication::Instance()) {
        PlayMusicClip(ChooseRaceMusic());
    }
}

bool AudioManager::PlaySceneChosenMusic() {
    const auto chooser = engine::FindInScenes<ISceneMusic>();
    if (!chooser || !chooser->MusicToUse()) {
        return false;
    }
    Log("Playing Pradell DLC Music: " + chooser->MusicToUse()->Name());
    PlayMusicClip(chooser->MusicToUse());
    return true;
}

// The classic tune, when unlocked and switched on, beats the music of the race data, which beats
// the list. Needs a `GxApplication`, which `StartSceneMusic` tests for. May answer null, and
// `PlayMusicClip` then just stops the music.
AudioManager::Clip AudioManager::ChooseRaceMusic() const {
    const auto profile = UserProfilePersistence::Instance().GetUserProfile();
    if (profile && profile->ClassicTuneUnlockable.Unlocked && profile->ClassicTuneOn) {
        return m_classicTune;
    }
    if (const auto& data = GxApplication::Instance()->GetRaceDataManager()->Data(); data && data->Music) {
        return data->Music;
    }
    const auto race = StaticData::GetRace();
    const int index = race ? GameItemContainer::Instance().GetIndexOfRace(race) : -1;
    // The index wraps, so there may be more races than pieces: with 14 pieces, race 16 gets piece
    // 16 % 14 = 2. The tests come first because -1 would turn into a huge unsigned number, and an
    // empty list would mean a remainder by zero.
    return index < 0 || m_music.empty() ? nullptr : m_music.at(static_cast<std::size_t>(index) % m_music.size());
}

void AudioManager::PlayMarvekMusic() {
    PlayForcedMusic(kMarvekMenuMusic);
}

void AudioManager::BackFromMarvekModeMusic() {
    PlayForcedMusic(kMainMenuMusic);
}

// Throws `std::out_of_range` for a level without an entry. `StartSceneMusic` tests with `contains`
// before it calls.
void AudioManager::PlayForcedMusic(const std::string& p_levelName) {
    PlayMusicClip(m_forcedMusicDictionary.at(p_levelName));
}

void AudioManager::ForceStopMusic() {
    // Counting up also cancels a piece that is still on its way from a bundle, which stopping the
    // source alone wouldn't do.
    ++m_latestMusicRequest;
    if (m_source) {
        m_source->Stop();
    }
}

void AudioManager::PlayMusicClip(const Clip& p_clip) {
    // Must come first: it gives this request the number that is handed to `PlayMusicFromBundle`
    // below.
    ForceStopMusic();
    if (!p_clip || !m_source) {
        return;
    }
    if (std::ranges::find(m_musicsInBundle, p_clip->Name()) != m_musicsInBundle.end()) {
        Log("Playing music from bundle: " + p_clip->Name());
        Start(PlayMusicFromBundle(p_clip->Name(), m_latestMusicRequest));
    } else {
        Log("Music not found in bundle(not in list) playing from Assets: " + p_clip->Name());
        InternalPlayMusicClip(p_clip);
    }
}

// Takes the name by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
engine::Routine AudioManager::PlayMusicFromBundle(std::string p_name, int p_request) {
    co_await AssetBundleManager::WaitUntilLoaded();
    AssetBundleManager::Instance()->GetAssetFromBundle<engine::AudioClip>(
        p_name,
        {this, [this, p_request](bool /*p_success*/, const Clip& p_clip) { OnMusicArrived(p_request, p_clip); }});
}

// Say request 4 waits for its bundle when a new scene makes request 5. When the clip for 4
// arrives, 4 is no longer the latest and the clip is dropped without a word. A null clip is logged
// whichever request it belongs to, and leaves the source as it is.
void AudioManager::OnMusicArrived(int p_request, const Clip& p_clip) {
    if (!p_clip) {
        Log(kBundleTrouble, engine::LogLevel::Error);
    } else if (p_request == m_latestMusicRequest) {
        Log("Playing audio from Bundle " + p_clip->Name());
        InternalPlayMusicClip(p_clip);
    }
}

void AudioManager::InternalPlayMusicClip(const Clip& p_clip) {
    m_source->SetClip(p_clip);
    m_source->Play();
}

void PreLoadAssetBundleAssets::Describe(engine::Schema<PreLoadAssetBundleAssets>& p_schema) {
    p_schema.Field("musics_names", &PreLoadAssetBundleAssets::m_musicsNames);
}

void PreLoadAssetBundleAssets::OnStart() {
    // The clips are held by this component, so its object has to outlive the scene that brought
    // it.
    engine::KeepAcrossScenes(GetObject());
    Start(PreLoad());
}

engine::Routine PreLoadAssetBundleAssets::PreLoad() {
    co_await AssetBundleManager::WaitUntilLoaded();
    for (const std::string& name : m_musicsNames) {
        AssetBundleManager::Instance()->GetAssetFromBundle<engine::AudioClip>(
            name, {this, &PreLoadAssetBundleAssets::OnMusicArrived});
        // Spreads the requests over frames, one piece in each, instead of asking for the whole
        // list at once.
        co_await engine::NextFrame();
    }
}

// A piece that fails is logged and left out; the others still arrive. The name is logged before
// the move, which leaves `p_clip` empty.
void PreLoadAssetBundleAssets::OnMusicArrived(bool p_success, AudioManager::Clip p_clip) {
    if (p_success) {
        Log("Pre Load Music From Bundle: " + p_clip->Name());
        m_musics.push_back(std::move(p_clip));
    } else {
        Log(kBundleTrouble, engine::LogLevel::Error);
    }
}

}  // namespace velmora
