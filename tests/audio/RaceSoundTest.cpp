/*
 * Drives real races by script and checks both the clips that are playing and the mixed output.
 * RaceSoundTest has its race loaded by SetUp, with the rivals chosen first, so its tests begin on
 * the grid. RaceStartSoundTest launches for itself, because it has to watch the race while it
 * loads. Sounding names the active clips, while the recording supplies peaks, channel levels and
 * frequencies.
 */
#include <set>

#include "audio/AudioManager.h"
#include "audio/ambience/WeatherSoundPlayer.h"
#include "core/flow/LoadingManager.h"
#include "core/roots/GxApplication.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "race/GameManager.h"
#include "race/cars/PlayerCar.h"
#include "race/views/ICarTrackView.h"
#include "road/props/PropAutoMover.h"
#include "road/tyres/TireBoundsListener.h"
#include "road/view/TrackManager.h"
#include "support/RaceTest.h"
#include "support/Recording.h"

namespace velmora {
namespace {

using engine::Recording;

/// The names of the clips that are playing above silence.
std::set<std::string> Sounding() {
    std::set<std::string> names;
    for (const auto& source : engine::FindAllInScenes<engine::AudioSource>()) {
        // This is the source's own volume, not what reaches the output, so a looped source faded
        // to 0 is left out even though it still plays.
        if (source->IsPlaying() && source->Volume() > 0.0f) {
            names.insert(source->Clip()->Name());
        }
    }
    return names;
}

/// A real race on its grid, heard through the real mixer.
class RaceSoundTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Launch();
        UseRivals(1);
        LoadRace();
    }

    Recording m_recording;
};

TEST_F(RaceSoundTest, TheEnginesNoteFollowsTheRevolutionsAndDropsAtEachGearChange) {
    constexpr float kFiringsPerSecond = 150.0f;  // of the cruiser's motor at pitch 1
    AudioManager::SetMusic(false);
    Drive("autopilot ace\nuntil race racing\nwait 0.3");
    const auto layer = Player().View()->CarTransform().GetInChildren<engine::AudioSource>();

    for (int change = 0; change < 3; ++change) {
        const int gear = Player().GetGearBox().CurrentGear();
        float highestPitch = 0.0f;
        // Polls in short waits until the gear goes up, keeping the highest pitch on the way. The
        // time limit ends the test if the car never changes up.
        while (Player().GetGearBox().CurrentGear() <= gear) {
            ASSERT_LT(engine::Time::Now(), 60.0f);
            highestPitch = std::max(highestPitch, layer->Pitch());
            Drive("wait 0.016");
        }
        Drive("wait 0.05");
        // A pitch that peaked at 1.5 has to be below 1.35 shortly after the change.
        EXPECT_LT(layer->Pitch(), highestPitch * 0.9f) << "from gear " << gear;
        EXPECT_THAT(Sounding(), testing::Contains("sfx_player_shiftgear_sportscar_up"));
    }

    m_recording.Clear();
    Drive("wait 0.05");
    // At pitch 1.2 the strongest tone should lie within 10 Hz of 180 Hz. The search from 100 to
    // 280 Hz covers pitches from about 0.67 to 1.87.
    EXPECT_NEAR(m_recording.StrongestHertz(100, 280), kFiringsPerSecond * layer->Pitch(), 10.0f);
}

TEST_F(RaceSoundTest, ACurbRumblesOnItsOwnSide) {
    AudioManager::SetMusic(false);
    // The autopilot is switched off once the car is moving, so that it does not steer against the
    // offsets forced below.
    Drive("autopilot ace\nuntil race racing\nwait 4\nautopilot off\nkey Up down");
    const auto tyres = Player().View()->TireListener();
    // The side of the road, and the side that is heard; they differ in a mirrored race.
    for (const engine::Vec2& sides : {engine::Vec2(-1, -1), engine::Vec2(1, 1), engine::Vec2(1, -1)}) {
        const float side = sides.x;
        StaticData::GetRace()->IsRaceMirrored = sides.x != sides.y;
        const auto tyre = side < 0.0f ? tyres->LeftTireNotifier() : tyres->RightTireNotifier();
        const float fromCarCentre = std::abs(tyre->GetObject().Parent()->LocalPosition().x);
        const auto rideTheCurb = [&](int p_steps) {
            for (int step = 0; step < p_steps; ++step) {
                const engine::Vec2 curb = GxApplication::Instance()->Track()->GetCurbBounds();
                // Puts the tyre, not the car's centre, on the middle of the curb. With bounds of 5
                // and 6 and a tyre 0.8 from the centre, the car goes to 4.7, or to -4.7 on the
                // left. Bounds and offset are renewed at each step, as the car keeps moving along
                // the track.
                Player().ForceLateralOffset(side * ((curb.x + curb.y) / 2.0f - fromCarCentre));
                Step();
            }
        };
        // Ten steps settle the tyre on the curb, and only the twenty after the clearing are
        // measured.
        rideTheCurb(10);
        ASSERT_TRUE(tyre->IsAtCurb());
        m_recording.Clear();
        rideTheCurb(20);
        const float rightOverLeft = Recording::Level(m_recording.Right) / Recording::Level(m_recording.Left);
        // An exponent of -1 turns the ratio over, so one limit serves both sides: a right channel
        // at half the left gives 0.5, which becomes 2.
        EXPECT_GT(std::pow(rightOverLeft, sides.y), 1.2f) << "side " << side;
    }
}

TEST_F(RaceSoundTest, NitroHandsOverToItsLoopAndEndsIt) {
    Drive("until race racing\nkey Up down\nwait 1");
    Player().DoNitro();
    // No step has run since DoNitro, so the intro has to start within that call.
    EXPECT_THAT(Sounding(), testing::Contains("sfx_player_nitro_intro"));
    StepSeconds(0.7f);
    EXPECT_THAT(Sounding(), testing::Contains("sfx_player_nitro_loop"));
    ASSERT_TRUE(StepUntil([] { return !Player().IsNitroOn(); }));
    EXPECT_THAT(Sounding(), testing::Contains("sfx_player_nitro_end"));
    EXPECT_THAT(Sounding(), testing::Not(testing::Contains("sfx_player_nitro_loop")));
}

TEST_F(RaceSoundTest, ARoadsideTriggerSoundsOnlyForAFastPass) {
    const auto whooshesNow = [this] {
        const auto arch = engine::Instantiate(*engine::Assets::LoadTemplate("road/overhead"));
        // Disabled before the arch is placed, so that the position set next stands.
        arch->Get<PropAutoMover>()->SetEnabled(false);
        arch->SetPosition(Player().View()->CarTransform().Position());
        Drive("wait 0.05");
        return Sounding().contains("sfx_prop_whoosh");
    };
    Drive("autopilot ace\nuntil race racing\nwait 1");
    // The speeds are asserted so that a change in the car's acceleration shows as a failed premise
    // and not as a wrong sound. Speeds from 290 to 310 km/h are left untested.
    ASSERT_LT(Player().CurrentSpeedKPH(), 290.0f);
    EXPECT_FALSE(whooshesNow());
    Drive("wait 6");
    ASSERT_GT(Player().CurrentSpeedKPH(), 310.0f);
    EXPECT_TRUE(whooshesNow());
}

TEST_F(RaceSoundTest, ThePauseSilencesTheCarAndItsSwitchesWhatTheyName) {
    const auto peakAfter = [this](std::string_view p_script) {
        Drive(p_script);
        // Gives fades and sounds that are ending 1.5 s to die away before the 0.3 s that are
        // measured.
        StepSeconds(1.5f);
        m_recording.Clear();
        StepSeconds(0.3f);
        return m_recording.Peak();
    };
    // These calls build on one another: the race is paused, music goes off, the race resumes, and
    // a second pause turns effects off. By the last call both switches are off, so even the
    // running race has to be silent.
    EXPECT_GT(peakAfter("until race racing\nkey Escape"), 0.01f) << "the music plays on";
    EXPECT_LT(peakAfter("click \"MUSIC\""), 1e-4f);
    EXPECT_GT(peakAfter("click \"RESUME\""), 0.01f) << "the engine is back";
    EXPECT_LT(peakAfter("key Escape\nwait 0.5\nclick \"EFFECTS\"\nclick \"RESUME\""), 1e-4f);
}

TEST_F(RaceSoundTest, EverythingAtOnceDoesNotClip) {
    Drive("until race racing\nkey Up down\nwait 3");
    GxApplication::Instance()->WeatherSound()->StartRain(0.1f);
    Player().DoNitro();
    // Three impacts for the three crash sizes expected below; 19 and 20 lie on either side of a
    // step between sizes.
    for (const float shownKph : {19.0f, 20.0f, 40.0f}) {
        Player().onCollision.Raise(shownKph);
    }
    for (const char* id : {"sfx_ui_getcoin", "sfx_ui_getgas", "sfx_ui_lap", "sfx_drift_asphalt"}) {
        Sonvale::Play(id);
    }
    // Few steps, so that the short crash sounds are still playing when they are looked for.
    Step(5);
    EXPECT_THAT(Sounding(), testing::IsSupersetOf({"sfx_player_hitcrash_small", "sfx_player_hitcrash_medium",
                                                   "sfx_player_hitcrash_big", "sfx_environment_rain"}));
    EXPECT_THAT(Sounding(), testing::Contains(testing::StartsWith("Race")));
    StepSeconds(2.0f);
    // The recording is not cleared in this test, so the full-scale limit of 1 covers the drive up
    // to here as well as the pile-up.
    EXPECT_LE(m_recording.Peak(), 1.0f);
}

TEST_F(RaceSoundTest, TheFinishStopsTheLoopsAndTheNextSceneBringsItsOwnMusic) {
    Drive("until race racing\nkey Up down\nwait 1");
    // Started so that a weather loop is running for the finish to stop.
    GxApplication::Instance()->WeatherSound()->StartRain(0.1f);
    SkipToFinish();
    Drive("until race finished\nwait 0.2");
    EXPECT_THAT(Sounding(), testing::Contains(testing::StartsWith("sfx_ui_victory_")));
    EXPECT_THAT(Sounding(), testing::Not(testing::Contains("sfx_environment_rain")));

    Drive("key Up up\nuntil race results");
    LoadingManager::LoadScene(EProjectScene::Title);
    Drive("until scene title\nwait 5");
    // An exact match: anything left over from the race would fail here, as would a second piece of
    // music.
    EXPECT_THAT(Sounding(), testing::ElementsAre("Menu_Groove"));
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("Sonvale"))));
}

/// A race as it loads, and the clips that it must have decoded by the time its own scene starts.
struct RaceStart {
    const char* name;
    const char* line;  // of a drive script
    std::vector<std::string_view> decoded;
    std::vector<std::string_view> notDecoded;
};

// Rain is required in one row and refused in the other two, and so is snowsand. Decoding
// everything, or nothing, would therefore fail.
const RaceStart kRaceStarts[]{
    {"ASunnyDay",
     "race san_francisco_01",
     {"curb_slow", "curb_medium", "curb_fast"},
     {"sfx_environment_rain", "sfx_environment_snowsand", "crowd"}},
    {"RainInTheSky", "race madagascar", {"sfx_environment_rain"}, {"sfx_environment_snowsand", "crowd"}},
    {"SnowInTheSky", "race brighton_beach_03", {"sfx_environment_snowsand"}, {"sfx_environment_rain"}},
};

class RaceStartSoundTest : public RaceTest, public testing::WithParamInterface<RaceStart> {
protected:
    Recording m_recording;
};

TEST_P(RaceStartSoundTest, TheLoopsThatARaceStartsWithAreDecodedWhileItLoads) {
    Launch();
    UseRivals(1);
    Drive(GetParam().line);
    // Its own scene has started, and its sky is still far from fading any weather in.
    while (!engine::FindInScenes<WeatherSoundPlayer>()) {
        ASSERT_LT(engine::Time::Now(), 60.0f);
        Drive("wait 0.016");
    }
    // One more short wait, so that what runs at the scene's start has had its turn.
    Drive("wait 0.016");
    const auto isDecoding = [](std::string_view p_clip) {
        return engine::Audio::IsDecoding(engine::Assets::Load<engine::AudioClip>(p_clip));
    };
    for (const std::string_view clip : GetParam().decoded) {
        EXPECT_TRUE(isDecoding(clip)) << clip;
        EXPECT_THAT(Sounding(), testing::Not(testing::Contains(clip))) << "decoded ahead of its first play";
    }
    for (const std::string_view clip : GetParam().notDecoded) {
        EXPECT_FALSE(isDecoding(clip)) << clip;
    }
}

// The empty first argument leaves the test names without a prefix. The generator's names have to
// be unique and made of letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(, RaceStartSoundTest, testing::ValuesIn(kRaceStarts),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

}  // namespace
}  // namespace velmora
