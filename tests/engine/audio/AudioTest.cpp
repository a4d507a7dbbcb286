/*
 * Plays a known cosine tone through the engine and judges what comes out by its level, frequency,
 * peak and largest jump between samples. The fixture writes the tone and a small mixer as content,
 * Play loads a scene whose speaker starts at once, and Listen steps the engine and hands back the
 * recording. Many checks compare two recordings of one test, so the engine's own scaling cancels
 * out. The two device tests do their work in child processes, since the sound library's settings
 * are fixed at its first use.
 */
#include <sndfile.hh>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Recording.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kToneHertz = 200;
constexpr float kToneAmplitude = 0.5f;
// As a gain this is -80 dB, the level of the Off snapshot below.
constexpr float kSilence = 1e-4f;
/// The steepest that the tone itself gets from one sample to the next, with a little room.
constexpr float kToneSlope = 1.1f * kToneAmplitude * 2.0f * kPi * kToneHertz / Audio::kSampleRate;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Half a second at 200 Hz is exactly 100 cycles, so the last sample leads straight into
        // the first and a loop brings no jump of its own.
        WriteTone("short", 0.5f);
        WriteContent("data/audio/mixer.yaml", R"(
type: AudioMixer
groups: [{name: All}, {name: Effects, parent: All, parameter: EffectsVolume}]
snapshots: {Normal: {}, Quiet: {All: -6, Effects: -14}, Off: {All: -80}})");
    }

    /// Lossless, whatever the extension says, so that any click is the engine's own.
    void WriteTone(const std::string& p_name, float p_seconds) {
        // The empty file has to exist first, so that Assets::Find below can give the path that the
        // sound is then written to.
        WriteContent("audio/" + p_name + ".ogg", "");
        std::vector<float> samples(static_cast<std::size_t>(p_seconds * Audio::kSampleRate));
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // Counted in double because the 16 second tone reaches 3200 cycles, where a float
            // would make the phase audibly coarse.
            const double cycles = static_cast<double>(index) * kToneHertz / Audio::kSampleRate;
            samples[index] = kToneAmplitude * static_cast<float>(std::cos(2.0 * std::numbers::pi * cycles));
        }
        // The handle is a temporary, so the file is closed at the end of this statement and is
        // complete before a scene loads it.
        SndfileHandle(Assets::Find(AudioClip::kKind, p_name)->path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                      1, Audio::kSampleRate)
            .write(samples.data(), std::ssize(samples));
    }

    AudioSource& Play(std::string_view p_fields) {
        // Doubled braces come out of fmt as single ones; p_fields goes inside the component's map,
        // so it must be comma separated YAML fields.
        Scene& scene = LoadScene(fmt::format("- name: speaker\n  AudioSource: {{play_on_enable: true, {}}}", p_fields));
        return *scene.Root().GetInChildren<AudioSource>();
    }

    /// Lets changes settle, then records.
    const Recording& Listen(float p_seconds = 0.2f) {
        // The wait also covers the two steps by which a clip is late when first heard. The result
        // refers to m_recording, which the next call overwrites, so a level must be copied before
        // listening again.
        StepSeconds(0.1f);
        m_recording.Clear();
        StepSeconds(p_seconds);
        return m_recording;
    }

    static MixerSnapshot Snapshot(std::string p_name) {
        return MixerSnapshot::FromNode(Node::Scalar(std::move(p_name)));
    }

    Recording m_recording;
};

TEST_F(AudioTest, VolumePitchAndPanReachTheOutput) {
    AudioSource& source = Play("clip: short, loop: true");
    const float fullLevel = Listen().Level();
    EXPECT_GT(fullLevel, 0.2f);
    EXPECT_NEAR(Recording::Level(m_recording.Left), Recording::Level(m_recording.Right), 0.001f);

    source.SetVolume(0.25f);
    source.SetPitch(1.5f);
    // A quarter of the volume is a quarter of the level, and pitch 1.5 moves 200 Hz to 300 Hz.
    EXPECT_NEAR(Listen().Level(), fullLevel / 4.0f, 0.003f);
    EXPECT_NEAR(m_recording.StrongestHertz(280, 320), 300, 1);

    source.SetPan(-1.0f);
    Listen();
    EXPECT_GT(Recording::Level(m_recording.Left), 10.0f * Recording::Level(m_recording.Right));
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    LoadScene("- {name: ears, position: [100, 0, 0], AudioListener: {}}");
    AudioSource& source = Play("clip: short, loop: true, spatial_blend: 1, min_distance: 10");
    // Ten units from the ears is exactly min_distance, where nothing is lost yet. At 140 the
    // distance is 40, and 10 / 40 gives the quarter expected below.
    source.GetObject().SetPosition({110.0f, 0.0f, 0.0f});
    const float nearLevel = Listen().Level();
    EXPECT_GT(Recording::Level(m_recording.Right), 10.0f * Recording::Level(m_recording.Left));

    source.GetObject().SetPosition({140.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Listen().Level(), nearLevel / 4.0f, 0.003f);
}

TEST_F(AudioTest, APlayLastsTheSameStepsInEveryMode) {
    for (const AudioMode mode : {AudioMode::Silent, AudioMode::Loopback}) {
        Audio::SetMode(mode);
        AudioSource& source = Play("clip: short, pitch: 2");
        EXPECT_TRUE(source.IsPlaying());
        // Half a second at double pitch lasts 15 steps of a sixtieth. Ten are played here and four
        // after the pause, so the clip is still playing at 14 and over at 16. The 30 paused steps
        // would have used it up had they counted.
        Step(10);
        source.Pause();
        Step(30);
        EXPECT_FALSE(source.IsPlaying());
        source.UnPause();
        Step(4);
        EXPECT_TRUE(source.IsPlaying());
        Step(2);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, ShortAndStreamedLoopsHaveNoSeam) {
    WriteTone("long", 16.0f);
    for (const bool streamed : {false, true}) {
        AudioSource& source = Play(streamed ? "clip: long, loop: true" : "clip: short, loop: true");
        EXPECT_EQ(source.Clip()->IsStreamed(), streamed);
        const float level = Listen().Level();
        // Seventeen seconds are longer than the long clip, so the recording passes its seam as
        // well as the many seams of the short one.
        EXPECT_NEAR(Listen(17.0f).Level(), level, 0.001f);
        EXPECT_LT(m_recording.LargestJump(), kToneSlope);
        source.Stop();
    }
}

TEST_F(AudioTest, ADestroyedSourceFallsSilentWithoutAClickAndFreesItsVoice) {
    // The rounds need a voice apiece, so voices kept by destroyed sources would add up over the 80
    // of them.
    for (int play = 0; play < 80; ++play) {
        AudioSource& source = Play("clip: short, loop: true");
        ASSERT_GT(Listen(0.05f).Level(), 0.2f);
        DestroyNow(source.GetObject());
        Step(2);
        // The recording still holds the steady tone from Listen and now the two steps after the
        // destruction. A fade may be a little steeper than the tone, but a cut near a crest would
        // jump by almost its whole amplitude.
        ASSERT_LT(m_recording.LargestJump(), 2.0f * kToneSlope);
    }
    EXPECT_LT(Listen().Peak(), kSilence);
}

TEST_F(AudioTest, AClipIsHeardTwoStepsLateTheFirstTimeAndAtOnceAfterwards) {
    // The same steps however fast its decoder is, so that one game always makes the same sound.
    const auto levelsOfEachStep = [this] {
        std::vector<bool> audible;
        for (int step = 0; step < 4; ++step) {
            // Clearing before the step makes an entry speak for that step alone.
            m_recording.Clear();
            Step();
            audible.push_back(m_recording.Level() > 0.1f);
        }
        return audible;
    };
    AudioSource& source = Play("clip: short, loop: true");
    EXPECT_THAT(levelsOfEachStep(), ElementsAre(false, false, true, true));
    source.Stop();
    EXPECT_LT(Listen().Peak(), kSilence);
    source.Play();
    EXPECT_THAT(levelsOfEachStep(), ElementsAre(true, true, true, true));
}

TEST_F(AudioTest, GroupsMultiplyAndAParameterOverridesSnapshotsUntilCleared) {
    Play("clip: short, loop: true, group: Effects");
    const float fullLevel = Listen().Level();
    Snapshot("Quiet").TransitionTo(0.0f);
    // The decibels of a group and its parent add up: -6 and -14 make -20, which is a tenth of the
    // level.
    EXPECT_NEAR(Listen().Level(), fullLevel / 10.0f, 0.001f);

    const auto mixer = Assets::Load<AudioMixer>(AudioMixer::kMainName);
    mixer->SetParameter("EffectsVolume", -100.0f);
    // The transition comes after the parameter is set, so it would bring the sound back if
    // snapshots could replace a parameter.
    Snapshot("Normal").TransitionTo(0.0f);
    EXPECT_LT(Listen().Peak(), kSilence);
    mixer->ClearParameter("EffectsVolume");
    EXPECT_NEAR(Listen().Level(), fullLevel, 0.001f);
}

TEST_F(AudioTest, AnInterruptedTransitionGoesOnFromWhereItWas) {
    const MixerGroup group = MixerGroup::FromNode(Node::Scalar("Effects"));
    Snapshot("Off").TransitionTo(1.0f);
    Step(30);
    Snapshot("Normal").TransitionTo(1.0f);
    // Gains move in a straight line, not their decibels, which would give 0.01 halfway to -80. The
    // second transition starts from 0.5, and half of its way to 1 is 0.75.
    EXPECT_NEAR(group.Gain(), 0.5f, 0.001f);
    Step(30);
    EXPECT_NEAR(group.Gain(), 0.75f, 0.001f);
}

TEST_F(AudioTest, AnOverloadedMixIsTurnedDownNotClipped) {
    for (int source = 0; source < 12; ++source) {
        Play("clip: short, loop: true");
    }
    // Nothing is cleared before this, so the peak includes the loud onset, when twelve tones of
    // amplitude 0.5 start together.
    StepSeconds(1.0f);
    EXPECT_LE(m_recording.Peak(), 1.0f);
    const float peak = Listen().Peak();
    // A sine's level is its peak divided by the root of two; flattened crests would bring the
    // level closer to the peak.
    EXPECT_NEAR(Recording::Level(m_recording.Left), peak / std::sqrt(2.0f), 0.02f) << "no longer a sine";
}

TEST_F(AudioTest, EveryClipOfTheGameIsAsLongAsItsDecoderSays) {
    const std::vector<std::string> clips = Assets::List(AudioClip::kKind);
    // Without this an empty list would pass the loop below unnoticed.
    ASSERT_GT(clips.size(), 100u);
    for (const std::string& name : clips) {
        const std::shared_ptr<AudioClip> clip = AudioClip::Load(*Assets::Find(AudioClip::kKind, name));
        const SndfileHandle decoder(clip->Path().string());
        EXPECT_EQ(clip->Length(), static_cast<double>(decoder.frames()) / decoder.samplerate()) << name;
    }
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAnErrorButTheSceneRuns) {
    WriteContent("audio/broken.ogg", "not a sound");
    EXPECT_FALSE(Play("clip: broken").IsPlaying());
    EXPECT_FALSE(Play("clip: absent").IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.ogg"), HasSubstr("absent.ogg")));
}

TEST_F(AudioTest, WithoutADeviceThereIsAWarningAndSourcesStillPlay) {
    // OpenAL reads its settings when it is first used, which the fixture's loopback device has done already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Must come before EXPECT_EXIT: the threadsafe style starts the test program anew, and the
    // child inherits this variable before its own fixture opens a device.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const auto play = [this] {
        Audio::SetMode(AudioMode::Device);
        const AudioSource& source = Play("clip: short");
        Step();
        // _Exit runs neither TearDown nor destructors, so the child has to remove its folder
        // itself.
        std::filesystem::remove_all(TempFolder());
        std::_Exit(source.IsPlaying() ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "runs without sound");
}

// Without the fixture: the game looks for its device before the sound libraries are used in any other way.
TEST(SoundDevice, ASearchThatFindsNoneLeavesOnlyTheGamesOwnLineOnStandardError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child inherits the environment, and a log level set in the shell would add the library's
    // lines to its standard error.
    unsetenv("ALSOFT_LOGLEVEL");
    // Empty output passes too, so the test also holds on a machine that has a sound device.
    const auto onlyTheGamesLines = testing::Truly([](const std::string& p_errors) {
        std::istringstream lines(p_errors);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && !line.starts_with("warning: The game runs without sound")) {
                return false;
            }
        }
        return true;
    });
    EXPECT_EXIT(
        {
            Audio::SetMode(AudioMode::Device);
            Audio::SetMode(AudioMode::Silent);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), onlyTheGamesLines);
}

}  // namespace
}  // namespace engine
