/*
 * Checks the built sound files and the content that refers to them. ReadSecond decodes straight
 * from a clip's file, past the mixer, and the tests measure loop seams and loudness on what it
 * returns. Clips picks the files by a predicate and reports a failure if none match, so that a
 * missing build does not pass unnoticed. The last test writes faulty content and expects the check
 * to name it.
 */
#include <sndfile.hh>

#include "engine/assets/Assets.h"
#include "engine/assets/CheckReport.h"
#include "engine/audio/AudioClip.h"
#include "support/GameTest.h"
#include "support/Recording.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// This many frames make a second only in files at the engine's own sample rate.
constexpr sf_count_t kSecond = engine::Audio::kSampleRate;

/// One second of a clip's first channel.
std::vector<float> ReadSecond(const engine::AudioClip& p_clip, sf_count_t p_frame, int p_whence) {
    SndfileHandle file(p_clip.Path().string());
    // The buffer holds interleaved samples while readf counts frames, so stereo needs twice
    // kSecond floats. Whatever is not read stays zero.
    std::vector<float> frames(static_cast<std::size_t>(kSecond * file.channels()));
    file.seek(p_frame, p_whence);
    file.readf(frames.data(), kSecond);
    std::vector<float> channel;
    for (std::size_t index = 0; index < frames.size(); index += static_cast<std::size_t>(file.channels())) {
        channel.push_back(frames[index]);
    }
    return channel;
}

bool IsLoop(const engine::AudioClip& p_clip) {
    const auto hasPrefix = [&](const char* p_prefix) { return p_clip.Name().starts_with(p_prefix); };
    // A new loop is checked for its seam only if it is streamed or its name starts with one of
    // these prefixes.
    return p_clip.IsStreamed() ||
           std::ranges::any_of(std::array{"motor_", "curb_", "crowd", "sfx_drift_", "sfx_surface_", "sfx_environment_",
                                          "sfx_player_nitro_loop"},
                               hasPrefix);
}

class SoundContentTest : public GameTest {
protected:
    // A plain function pointer, so a lambda passed here cannot capture.
    static std::vector<std::shared_ptr<engine::AudioClip>> Clips(bool (*p_isWanted)(const engine::AudioClip&)) {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        for (const std::string& name : engine::Assets::List(engine::AudioClip::kKind)) {
            if (auto clip = engine::Assets::Load<engine::AudioClip>(name); p_isWanted(*clip)) {
                clips.push_back(std::move(clip));
            }
        }
        EXPECT_FALSE(clips.empty()) << "the target 'sound' has not been built";
        return clips;
    }
};

TEST_F(SoundContentTest, NoLoopJumpsAtItsSeam) {
    for (const auto& clip : Clips(&IsLoop)) {
        const std::vector<float> end = ReadSecond(*clip, -kSecond, SEEK_END);
        std::vector<float> steps;
        for (std::size_t index = 1; index < end.size(); ++index) {
            steps.push_back(end[index] - end[index - 1]);
        }
        // On repeat the last sample is followed by the first. If the usual step between samples is
        // 0.01, this one has to stay below 0.04.
        const float seam = std::abs(ReadSecond(*clip, 0, SEEK_SET).front() - end.back());
        EXPECT_LT(seam, 4.0f * engine::Recording::Level(steps)) << clip->Name();
    }
}

TEST_F(SoundContentTest, PiecesAreLongAndLevelWithEachOther) {
    constexpr sf_count_t kSecondsBetweenSamples = 5;
    std::vector<float> decibels;
    for (const auto& piece : Clips([](const engine::AudioClip& p_clip) { return p_clip.IsStreamed(); })) {
        EXPECT_THAT(piece->Length(), AllOf(testing::Ge(60.0), testing::Le(120.0))) << piece->Name();
        std::vector<float> levels;
        // Takes whole seconds only: a piece of 62 s is sampled at 0, 5 and so on up to 60.
        for (sf_count_t second = 0; static_cast<double>(second + 1) < piece->Length();
             second += kSecondsBetweenSamples) {
            levels.push_back(engine::Recording::Level(ReadSecond(*piece, second * kSecond, SEEK_SET)));
        }
        // In decibels a ratio becomes a difference: levels of 0.1 and 0.2 lie about 6 apart, too
        // far for the limit of 3.
        decibels.push_back(20.0f * std::log10(engine::Recording::Level(levels)));
    }
    // Clips reports an empty list without ending the test, and max and min need at least one
    // element.
    ASSERT_FALSE(decibels.empty());
    EXPECT_LT(std::ranges::max(decibels) - std::ranges::min(decibels), 3.0f);
}

TEST_F(SoundContentTest, TheCheckFindsAnUnknownIdAndAMissingClip) {
    // The two faults stand on separate lines, so that the reported line numbers are checked too.
    WriteContent("templates/faulty.yaml",
                 "PropTriggerAudio: {audio_group_name: sfx_typo}\nAudioSource: {clip: absent}");
    WriteContent("themes/faulty.yaml", "grounds: {grass: {default_sound: sfx_lawn}}");
    EXPECT_THAT(engine::CheckContent().Faults(),
                AllOf(Contains(HasSubstr("no sound 'sfx_lawn'")),
                      Contains(AllOf(HasSubstr("faulty.yaml:1"), HasSubstr("no sound 'sfx_typo'"))),
                      Contains(AllOf(HasSubstr("faulty.yaml:2"), HasSubstr("absent.ogg")))));
}

}  // namespace
}  // namespace velmora
