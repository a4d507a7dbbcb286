/*
 * Checks the audio manager by the state of its music source and by the level of the recorded
 * output. StartAudio saves a profile and then loads the audio scene, so it has to come before
 * PlayMusic, which needs the manager's instance. Listen then measures what is heard.
 */
#include "audio/AudioManager.h"

#include "campaigns/driver/DriverGameModes.h"
#include "core/sound/Sonvale.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "progression/StaticData.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/GameTest.h"
#include "support/Recording.h"

namespace velmora {
namespace {

// A level between these two limits, such as 0.001, counts as neither silent nor audible and fails
// both kinds of check.
constexpr float kSilence = 1e-4f;
constexpr float kAudible = 0.01f;

class AudioManagerTest : public GameTest {
protected:
    void StartAudio(bool p_musicOn = true) {
        auto profile = std::make_shared<UserProfile>();
        profile->MusicOn = p_musicOn;
        // Saved before the scene loads, so that the music setting is in place when the manager
        // starts.
        UserProfilePersistence::Instance().Save(profile);
        LoadScene("- use: audio/audio");
        Step(10);
    }

    static void PlayMusic(std::string_view p_name) {
        AudioManager::Instance()->PlayMusicClip(engine::Assets::Load<engine::AudioClip>(p_name));
    }

    float Listen() {
        // The first 0.6 s are thrown away with all that was recorded earlier, so the level covers
        // the last 0.5 s alone.
        StepSeconds(0.6f);
        m_recording.Clear();
        StepSeconds(0.5f);
        return m_recording.Level();
    }

    engine::Recording m_recording;
};

TEST_F(AudioManagerTest, TheLatestMusicRequestWins) {
    StartAudio();
    const auto source = AudioManager::Instance()->Source();
    PlayMusic("Race1");
    PlayMusic("ClassicTune");  // not in a bundle, so it starts before the other arrives
    Step(10);
    EXPECT_EQ(source->Clip()->Name(), "ClassicTune");
    EXPECT_TRUE(source->IsPlaying());

    PlayMusic("Race1");
    // No step lies between the request and the stop, so the stop has to cover a clip that may
    // still be loading.
    AudioManager::Instance()->ForceStopMusic();
    Step(10);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, AnOverridersMusicCountsOnlyInTheDriverCampaign) {
    for (const bool inCampaign : {false, true}) {
        if (inCampaign) {
            StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
            // The overrider loaded in the first pass is still there in this one. Destroying the
            // manager lets StartAudio bring up a new one that starts inside the campaign.
            engine::DestroyNow(AudioManager::Instance()->GetObject());
        } else {
            LoadScene("- {name: overrider, PradellOverrider: {music_to_use: Race3, enabled: false}}");
        }
        StartAudio();
        const auto& clip = AudioManager::Instance()->Source()->Clip();
        EXPECT_EQ(clip ? clip->Name() : "", inCampaign ? "Race3" : "");
    }
}

TEST_F(AudioManagerTest, CurbClipsSurviveBeingCreatedBeforeTheBundles) {
    StartAudio();
    const auto& clips = AudioManager::Instance()->CurbSounds();
    EXPECT_THAT(clips, testing::AllOf(testing::SizeIs(3), testing::Each(testing::NotNull())));
}

TEST_F(AudioManagerTest, EachSwitchSilencesWhatItNames) {
    StartAudio(/*p_musicOn=*/false);
    PlayMusic("Race1");
    EXPECT_LT(Listen(), kSilence);
    AudioManager::SetMusic(true);
    // With effects off, the sound heard next can only be the music that was requested while music
    // was off.
    AudioManager::SetSFX(false);
    EXPECT_GT(Listen(), kAudible);

    AudioManager::SetMusic(false);
    for (const char* id : {"sfx_ui_victory_1st", "sfx_ui_entermenu", "sfx_ui_countdown", "sfx_player_nitro_loop",
                           "sfx_drift_asphalt", "sfx_environment_rain", "sfx_player_shiftgear_supercar_up"}) {
        // Looped, these are still running when effects come back on more than a second later.
        Sonvale::Play(id, engine::kUp, /*p_looped=*/true);
    }
    EXPECT_LT(Listen(), kSilence);
    AudioManager::SetSFX(true);
    EXPECT_GT(Listen(), kAudible);
}

TEST_F(AudioManagerTest, ThePauseSilencesTheRaceButNotTheMenus) {
    StartAudio(/*p_musicOn=*/false);
    Sonvale::Play("sfx_player_nitro_loop", engine::kUp, /*p_looped=*/true);
    TimeManager::Pause(true);
    EXPECT_LT(Listen(), kSilence);
    Sonvale::Play("sfx_ui_entermenu");
    // Listen would skip the first 0.6 s of this unlooped sound, so the peak is read directly. The
    // recording was last cleared inside Listen, and what it held then has just been found silent.
    StepSeconds(0.2f);
    EXPECT_GT(m_recording.Peak(), kAudible);
    TimeManager::Unpause();
    EXPECT_GT(Listen(), kAudible);
}

}  // namespace
}  // namespace velmora
