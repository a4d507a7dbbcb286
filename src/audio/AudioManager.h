#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/Logging.h"
#include "engine/audio/AudioSource.h"
#include "race/IRaceSound.h"

namespace velmora {

enum class EProjectScene;

/// A component of a race scene that chooses the scene's music in place of the audio manager, as the driver
/// campaign's races do.
class ISceneMusic {
public:
    virtual ~ISceneMusic() = default;

    /// Null leaves the choice to the audio manager.
    virtual const std::shared_ptr<engine::AudioClip>& MusicToUse() const = 0;
};

/// The piece that a scene always plays.
struct ForceMusicPair {
    static void Describe(engine::Schema<ForceMusicPair>& p_schema);

    std::string LevelName;
    std::shared_ptr<engine::AudioClip> Music;
};

/// Owns the music and the mixer for the whole run: each scene gets its music and its snapshot when its load ends. It is
/// what the race asks for its sound.
class AudioManager : public ComponentWithLog, public IRaceSound {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* MOTOR_VOLUME = "MotorVolume";
    static constexpr const char* TERRAIN_VOLUME = "TerrainVolume";
    static constexpr const char* UI_VOLUME = "UIVolume";
    static constexpr const char* UISTINGS_VOLUME = "UIStingsVolume";
    static constexpr const char* ENVIRONMENT_VOLUME = "EnvironmentVolume";
    static constexpr const char* UICOUNTDOWN_VOLUME = "UICountdownVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";

    static void Describe(engine::Schema<AudioManager>& p_schema);
    static engine::Handle<AudioManager> Instance();
    void Check(engine::CheckReport& p_report) const override;

    /// The two switches of the options screen. They do nothing while there is no manager.
    static void SetSFX(bool p_isOn);
    static void SetMusic(bool p_isOn);

    void SetResultsSnapshot() override;
    engine::Handle<IPlayerCarSound> AddPlayerCarSound(engine::Object& p_object, PlayerCar& p_car) override;

    /// Plays from the beginning, even if the clip is playing already; no clip stops the music.
    void PlayMusicClip(const Clip& p_clip);
    void PlayMarvekMusic();
    void BackFromMarvekModeMusic();
    void ForceStopMusic();

    engine::Handle<engine::AudioSource> Source() const { return m_source; }
    const engine::MixerGroup& MotorGroup() const { return m_motorGroup; }
    const engine::MixerGroup& TerrainGroup() const { return m_terrainGroup; }
    float LeftPan() const { return m_leftPan; }
    float RightPan() const { return m_rightPan; }
    /// From the slowest rumble to the fastest.
    const std::vector<Clip>& CurbSounds() const { return m_curbSounds; }

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine BeginOnceProfileIsLoaded();
    void OnLoadStart();
    void OnLoadFinish();
    void OnPause(bool p_paused);
    void SetSnapshotFor(EProjectScene p_scene);
    void InternalSetSfx(bool p_isOn);
    void InternalSetMusic(bool p_isOn);

    void StartSceneMusic();
    /// Answers whether a component of the scene chose a piece.
    bool PlaySceneChosenMusic();
    Clip ChooseRaceMusic() const;
    void PlayForcedMusic(const std::string& p_levelName);
    engine::Routine PlayMusicFromBundle(std::string p_name, int p_request);
    void OnMusicArrived(int p_request, const Clip& p_clip);
    void InternalPlayMusicClip(const Clip& p_clip);
    engine::Routine ResolveCurbSounds();

    engine::Handle<engine::AudioSource> m_source;
    std::shared_ptr<engine::AudioMixer> m_mixer;
    std::vector<Clip> m_music;
    Clip m_classicTune;
    std::vector<ForceMusicPair> m_forcedMusic;
    /// The names that the bundles reserve for music. The content narrows them to the pieces that exist.
    std::vector<std::string> m_musicsInBundle{"Credits",
                                              "EasterEgg",
                                              "Menu_Groove",
                                              "Race1",
                                              "Race2",
                                              "Race3",
                                              "Race4",
                                              "Race5",
                                              "Race6",
                                              "Race7",
                                              "Race8",
                                              "Race9",
                                              "Race10",
                                              "Race11",
                                              "Race12",
                                              "Race13",
                                              "Race14",
                                              "RaceHongKong",
                                              "SecretProposal",
                                              "PortoAlegre",
                                              "Race15Lumbrae",
                                              "Race_Victorious_Pradell",
                                              "Race_Monaco_Pradell",
                                              "Menu_Groove_Pradell"};
    std::vector<Clip> m_curbSounds;

    engine::MixerGroup m_motorGroup;
    engine::MixerGroup m_terrainGroup;
    float m_leftPan = -1.0f;
    float m_rightPan = 1.0f;

    engine::MixerSnapshot m_titleSnapshot;
    engine::MixerSnapshot m_mapSnapshot;
    engine::MixerSnapshot m_creditsSnapshot;
    engine::MixerSnapshot m_easterEggSnapshot;
    engine::MixerSnapshot m_congratulationsSnapshot;
    engine::MixerSnapshot m_raceSnapshot;
    engine::MixerSnapshot m_pauseSnapshot;
    engine::MixerSnapshot m_resultsSnapshot;
    engine::MixerSnapshot m_fadeOutSnapshot;
    float m_fadeInDuration = 0.5f;   // seconds
    float m_fadeOutDuration = 1.0f;  // seconds

    std::map<std::string, Clip> m_forcedMusicDictionary;
    /// Counts the requests to play or stop; a clip that arrives for an older one is dropped.
    int m_latestMusicRequest = 0;
};

/// Asks the bundles for pieces of music ahead of their first play, and holds them for the whole run.
class PreLoadAssetBundleAssets : public ComponentWithLog {
public:
    static void Describe(engine::Schema<PreLoadAssetBundleAssets>& p_schema);

private:
    void OnStart() override;
    engine::Routine PreLoad();
    void OnMusicArrived(bool p_success, AudioManager::Clip p_clip);

    std::vector<std::string> m_musicsNames;
    std::vector<AudioManager::Clip> m_musics;
};

}  // namespace velmora
