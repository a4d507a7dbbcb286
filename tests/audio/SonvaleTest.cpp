/*
 * Tests the sound library with the game's own content, from ids and caps through pooled sources
 * and handles to weather fades and layered clips. SetUp loads the library together with an object
 * that carries the weather components, then steps once so that they can start. Many tests compare
 * against Playing, which looks at the sources themselves and so also shows sounds that no handle
 * refers to.
 */
#include "audio/ambience/WeatherSoundPlayer.h"
#include "audio/car/AudioFadeComponent.h"
#include "core/sound/SonvalePool.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

constexpr std::string_view kRain = "sfx_environment_rain";
constexpr std::string_view kCrash = "sfx_player_hitcrash_big";

/// The game's own library, and an object to attach sounds to.
class SonvaleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadScene("- use: audio/library\n- {name: sky, WeatherSoundPlayer: {}, WeatherEventDispatcher: {}}");
        m_sky = engine::FindObject("sky");
        Step();
    }

    static std::vector<engine::Handle<engine::AudioSource>> Playing() {
        auto sources = engine::FindAllInScenes<engine::AudioSource>();
        // Sources stay in the scene between plays, so the idle ones have to be dropped.
        std::erase_if(sources, [](const auto& p_source) { return !p_source->IsPlaying(); });
        return sources;
    }

    WeatherSoundPlayer& Weather() const { return *m_sky->Get<WeatherSoundPlayer>(); }

    engine::Handle<engine::Object> m_sky;
};

TEST_F(SonvaleTest, AnUnknownIdIsAnErrorUnlessFailureIsAllowed) {
    // Here true allows failure: the result is still empty, but no error is logged. Stopping an
    // unknown id is quiet as well.
    EXPECT_FALSE(Sonvale::Play("nothing", true));
    Sonvale::Stop("nothing");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(Sonvale::Play("nothing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No sound group registered with the name 'nothing'!")));
}

TEST_F(SonvaleTest, ACappedPlayGivesAnEmptyHandleUntilTheNextFrame) {
    EXPECT_TRUE(Sonvale::Play(kCrash).value().IsPlaying());
    // A refusal takes two forms: a value whose handle has no source, or, when kUp is passed, no
    // value at all.
    EXPECT_FALSE(Sonvale::Play(kCrash).value().Source());
    EXPECT_FALSE(Sonvale::Play(kCrash, engine::kUp));
    Step();
    EXPECT_TRUE(Sonvale::Play(kCrash).value().IsPlaying());
    // Both crashes are still sounding, so the cap limits starts within a frame and not the number
    // of copies playing.
    EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SonvaleTest, StopsReachThePlayingCopies) {
    const PlayingSound rain = Sonvale::Play(kRain, *m_sky, true).value();
    const PlayingSound warning = Sonvale::Play("sfx_ui_fuellowwarning").value();
    Sonvale::Stop("sfx_ui_fuellowwarning");
    EXPECT_FALSE(warning.IsPlaying());
    EXPECT_TRUE(rain.IsPlaying());
    Sonvale::StopAllSounds();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SonvaleTest, AStaleHandleLeavesTheNextSoundAlone) {
    const PlayingSound old = Sonvale::Play(kCrash).value();
    const auto source = old.Source();
    // Long enough for the crash to end and its source to become free again.
    StepSeconds(2.0f);
    const PlayingSound next = Sonvale::Play(kCrash).value();
    // Unless the same source is used again, stopping the old handle would prove nothing.
    ASSERT_EQ(next.Source(), source);
    old.Stop();
    EXPECT_FALSE(old.Source());
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(SonvaleTest, AttachedSoundsOutliveASilencingButNotTheirParent) {
    const PlayingSound rain = Sonvale::Play(kRain, *m_sky, true).value();
    const PlayingSound older = Sonvale::Play(kCrash).value();
    Step();
    const PlayingSound newer = Sonvale::Play(kCrash).value();
    const auto pool = Sonvale::Instance()->AudioPool();
    // One call stops one copy, the older of the two.
    pool->StopSfxByName(kCrash);
    EXPECT_FALSE(older.IsPlaying());
    EXPECT_TRUE(newer.IsPlaying());
    // Returns the sounds that play unattached; the rain, attached to the sky, goes on.
    pool->ReturnAllInstanceInUseToPool();
    EXPECT_THAT(Playing(), ElementsAre(rain.Source()));

    engine::DestroyNow(*m_sky);
    Step();
    // The rain's source went with its parent. Stopping it by name has to cope with that, and the
    // next play has to find a working source.
    pool->StopSfxByName(kRain);
    EXPECT_FALSE(rain.Source());
    EXPECT_TRUE(Sonvale::Play(kRain).value().IsPlaying());
}

TEST_F(SonvaleTest, VariationsArePickedByWeightOrAllPlayed) {
    LoadScene(R"(
- name: chord
  SoundGroup: {play_all_variations: true}
  children:
    - {name: never, SoundVariation: {selection_weight: 0}, AudioSource: {clip: curb_slow}}
    - {name: always, SoundVariation: {}, AudioSource: {clip: curb_fast}}
    - {name: broken, SoundVariation: {}})");
    Step();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'broken' has no audio source")));
    // With kUp the group plays all its variations, so even the one of weight 0 is heard, and the
    // handle returned belongs to the first. Without kUp, as below, one is picked by weight.
    EXPECT_EQ(Sonvale::Play("chord", engine::kUp)->Source()->Clip()->Name(), "curb_slow");
    EXPECT_EQ(Playing().size(), 2u);

    // A copy of the shared generator. If a pick with a single possible outcome drew a number, the
    // two would give different next values.
    engine::Random untouched = engine::Random::Shared();
    for (int play = 0; play < 20; ++play) {
        EXPECT_EQ(Sonvale::Play("chord")->Source()->Clip()->Name(), "curb_fast");
    }
    EXPECT_EQ(engine::Random::Shared().Next(), untouched.Next());
}

TEST_F(SonvaleTest, TheFirstLibraryAndTheFirstHolderOfAnIdStay) {
    const auto first = Sonvale::Instance();
    // The second scene brings another library, a group whose id is taken and a group with a new
    // id. Doubled braces come out single, so only the crash id is filled in.
    const std::string scene = LoadScene(fmt::format("- use: audio/library\n- {{name: {}, SoundGroup: {{}}}}\n"
                                                    "- {{name: guest, SoundGroup: {{}}}}",
                                                    kCrash))
                                  .Name();
    Step();
    EXPECT_EQ(Sonvale::Instance(), first);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("already a sound group")));
    EXPECT_TRUE(Sonvale::IsGroupRegistered("guest"));

    engine::Scenes::Unload(scene);
    Step(2);
    EXPECT_FALSE(Sonvale::IsGroupRegistered("guest"));
    // The crash group belongs to the first library, so unloading the scene with its double has to
    // leave it registered.
    EXPECT_TRUE(Sonvale::Play(kCrash).value().IsPlaying());
}

TEST_F(SonvaleTest, RainFadesInGameTimeAndKeepsItsLoopWhenItReturns) {
    m_sky->Get<WeatherEventDispatcher>()->FadeInRain(2.0f);
    const auto rain = Playing().at(0);
    StepSeconds(1.0f);
    TimeManager::Pause(true);
    StepSeconds(5.0f);
    // The pause began 1 s into a fade of 2 s, so the volume has to stay at half through the 5 s
    // that follow.
    EXPECT_NEAR(rain->Volume(), 0.5f, 0.02f);
    TimeManager::Unpause();

    // From half volume the fade is silent after its time, and ends after twice that.
    Weather().StopRain(1.0f);
    // At 1.5 s the fade of 1 s is silent but has not yet ended at 2 s. The source is therefore
    // still held, and StartRain takes it up again instead of starting another.
    StepSeconds(1.5f);
    EXPECT_EQ(rain->Volume(), 0.0f);
    Weather().StartRain(1.0f);
    StepSeconds(1.1f);
    EXPECT_THAT(Playing(), ElementsAre(rain));
    EXPECT_EQ(rain->Volume(), 1.0f);
}

TEST_F(SonvaleTest, NoTimeMeansNoStartButAStopAtOnce) {
    Weather().StartRain(0.0f);
    EXPECT_THAT(Playing(), IsEmpty());
    Weather().StartRain(0.01f);
    Weather().StartCrowd(0.01f, "sfx_environment_grandstands_crowd_left");
    Step(5);
    Weather().StopRain(0.0f);
    Step();
    ASSERT_EQ(Playing().size(), 1u);
    // Only the crowd is left, and a negative pan places it on the left.
    EXPECT_LT(Playing().front()->Pan(), 0.0f);
}

TEST_F(SonvaleTest, LayersCrossFadeByTheirValue) {
    struct Case {
        bool edges;
        float value;
        std::vector<float> volumes;
    };
    // The volumes fit layers spaced evenly over the range. Four stand at 0, 1/3, 2/3 and 1, so 0.5
    // falls midway between the inner two. With edges, three stand at 1/3, 2/3 and 1, so 0 is
    // silent and 0.5 gives the first two half each.
    const Case cases[] = {{false, 0.0f, {1, 0, 0}}, {false, 0.5f, {0, 0.5f, 0.5f, 0}}, {false, 1.0f, {0, 0, 1}},
                          {true, 0.0f, {0, 0, 0}},  {true, 0.5f, {0.5f, 0.5f, 0}},     {false, 0.0f, {1}},
                          {false, 0.7f, {1}}};
    for (const Case& test : cases) {
        engine::Object& car = engine::Object::Create("car");
        auto& layers = car.Add<AudioFadeComponent>();
        // The number of expected volumes also sets the number of layers; all of them share one
        // clip, as only volume and pitch are compared.
        layers.SetListOfClips(std::vector(test.volumes.size(), engine::Assets::Load<engine::AudioClip>("curb_slow")),
                              test.edges);
        layers.UpdateValue(test.value, 1.0f);
        std::vector<float> volumes;
        for (const auto& source : car.GetAll<engine::AudioSource>()) {
            volumes.push_back(source->Volume());
            // Pitch follows the value alone, whatever the layer's volume: 0.5 gives 1.1.
            EXPECT_FLOAT_EQ(source->Pitch(), 0.8f + 0.6f * test.value);
        }
        EXPECT_THAT(volumes, Pointwise(FloatNear(1e-5f), test.volumes));
    }
}

}  // namespace
}  // namespace velmora
