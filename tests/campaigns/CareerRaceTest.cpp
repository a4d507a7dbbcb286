/*
 * Checks career races in the running game by what the player sees and hears. SetUp launches the
 * game, and StartCareerRace runs a script that stops inside the countdown, from where a test goes
 * on by script or by stepping time. Sounds are judged by the clip names gathered from the scenes'
 * audio sources, the dashboard by the objects and texts under the HUD's instruments. The rounding
 * table needs no game and so runs without the fixture.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "campaigns/driver/race/MarvekPlayerHudViewModel.h"
#include "campaigns/driver/race/MarvekTriggerArea.h"
#include "core/flow/LoadingManager.h"
#include "core/time/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

using OnTriggerActions = MarvekTriggerAreaController::OnTriggerActions;

/// Career races on their own tracks, started as the strategy screen starts them.
class CareerRaceTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Launch();
    }

    void StartCareerRace(std::string_view p_raceId) {
        // The id is pasted into the script line unchanged, so it may carry a further word, as
        // "chapter4_interlagos easy" does below.
        Drive(fmt::format("race {}\nuntil race countdown\nwait 0.5", p_raceId));
    }

    /// The names of the clips that are playing above silence.
    static std::set<std::string> Sounding() {
        std::set<std::string> names;
        for (const auto& source : engine::FindAllInScenes<engine::AudioSource>()) {
            // A source that plays at volume zero counts as silent, so a loop that was faded out is
            // not reported. Two sources with the same clip leave one name in the set.
            if (source->IsPlaying() && source->Volume() > 0.0f && source->Clip()) {
                names.insert(source->Clip()->Name());
            }
        }
        return names;
    }
    static bool IsSounding(std::string_view p_clip) { return Sounding().contains(std::string(p_clip)); }

    static engine::Object& Hud(std::string_view p_name) {
        // Inactive objects are searched too, so that a hidden dashboard can be found and its flag
        // read as false. The result is dereferenced at once, so the name must exist under the
        // instruments.
        return *engine::FindObject(fmt::format("InGameUI/HUD/instruments/{}", p_name), engine::Search::IncludeInactive);
    }
    static engine::Object& Dash() { return Hud("marvek_dash"); }
    static std::string DashText(std::string_view p_path) { return Dash().Find(p_path)->Get<engine::Text>()->GetText(); }
};

TEST(CareerDashTest, SpeedsRoundToTheEvenNeighbour) {
    // A tie goes to the even whole number: 2.5 gives 2 and 3.5 gives 4, with the same pattern
    // below zero. Both halves are exact in a float, so they are real ties, while 2.51 and 0.49
    // simply go to the nearest.
    const std::pair<float, long> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.51f, 3}, {0.49f, 0}};
    for (const auto& [speed, shown] : cases) {
        EXPECT_EQ(MarvekPlayerHudViewModel::RoundedSpeed(speed), shown) << speed;
    }
}

TEST_F(CareerRaceTest, TheCampaignsDashboardTakesTheToursPlaceAndFreezesWhilePaused) {
    StartCareerRace("chapter1_jacarepagua");
    EXPECT_TRUE(Dash().IsActiveInHierarchy());
    // IsActiveSelf reads the object's own flag, so the tour's dash must itself be switched off and
    // not merely sit under a hidden parent.
    EXPECT_FALSE(Hud("dash").IsActiveSelf());
    Drive("autopilot ace\nuntil race racing\nwait 4");
    EXPECT_EQ(DashText("hud/hud_top/speed_unit"), "mph");
    EXPECT_NE(DashText("hud/hud_top/speed"), "0");

    UserProfilePersistence::Instance().ChangeFavoriteSpeedUnit(SpeedConverterUtils::SpeedUnit::KilometersPerHour);
    Step(1);
    EXPECT_EQ(DashText("hud/hud_top/speed_unit"), "km/h");
    // The dashboard shows the masked speed when the configuration asks for it. At 50 metres per
    // second and a factor of 1, the expected value is 50 * 3.6 = 180.
    const float masking = Configuration().ActivateSpeedMasking ? Configuration().SpeedMaskingFactor : 1.0f;
    const long kph = MarvekPlayerHudViewModel::RoundedSpeed(Player().CurrentSpeed() * 3.6f * masking);
    EXPECT_NEAR(std::stol(DashText("hud/hud_top/speed")), kph, 1);

    // Low on fuel, its bar flashes as the tour's lamps do.
    const engine::Image& fuel = *Dash().Find("hud/bars/fuel/track/lit")->Get<engine::Image>();
    // The colour is copied before the fuel runs low, while the image is held by reference, so the
    // later read gives the live colour.
    const engine::Color full = fuel.GetColor();
    Player().TutorialSetLowFuel();
    StepSeconds(0.2f);
    EXPECT_NE(fuel.GetColor(), full);

    // Nothing is refreshed while the game is paused.
    TimeManager::Pause(true);
    // The unit changes in the profile during the pause, so a label that still reads km/h shows
    // that the refresh is held back. One frame after the pause it must catch up.
    UserProfilePersistence::Instance().ChangeFavoriteSpeedUnit(SpeedConverterUtils::SpeedUnit::MilesPerHour);
    StepSeconds(0.5f);
    EXPECT_EQ(DashText("hud/hud_top/speed_unit"), "km/h");
    TimeManager::Unpause();
    Step(1);
    EXPECT_EQ(DashText("hud/hud_top/speed_unit"), "mph");
}

TEST_F(CareerRaceTest, TheFieldRevsOnTheGridAndGivesWayToTheStartSound) {
    StartCareerRace("chapter1_jacarepagua");
    EXPECT_TRUE(IsSounding("sfx_ui_countdown_motorsounds_pradell"));
    Drive("until race racing\nwait 0.2");
    // Names are compared whole, so the start sound, whose name merely begins with this one, does
    // not count as the motor sound.
    EXPECT_FALSE(IsSounding("sfx_ui_countdown_motorsounds_pradell"));
    EXPECT_TRUE(IsSounding("sfx_ui_countdown_motorsounds_pradell_go"));
}

TEST_F(CareerRaceTest, TheToursGridStaysQuiet) {
    Drive("race san_francisco_01\nuntil race countdown\nwait 0.5");
    EXPECT_FALSE(IsSounding("sfx_ui_countdown_motorsounds_pradell"));
    EXPECT_TRUE(Hud("dash").IsActiveSelf());
    EXPECT_FALSE(Dash().IsActiveSelf());
}

TEST_F(CareerRaceTest, TheGrandstandsCheerAsThePlayerPassesAndTheRainLetsUpOnTheSecondLap) {
    StartCareerRace("chapter3_detroit");
    Drive("autopilot ace\nuntil race racing");
    // Lap by lap: was the crowd silent at some moment, was the rain?
    std::map<int, std::pair<bool, bool>> silences;
    while (State()["race"]["state"] == "racing") {
        const int lap = State()["race"]["lap"];
        // The first sample of a lap inserts a pair of false values. The flags only ever turn from
        // false to true, so a single silent sample marks the lap.
        auto& [crowdSilent, rainSilent] = silences[lap];
        crowdSilent |= !IsSounding("crowd");
        rainSilent |= !IsSounding("sfx_environment_rain");
        StepSeconds(0.5f);
    }
    ASSERT_EQ(silences.size(), 3u);
    for (const auto& [lap, silence] : silences) {
        EXPECT_TRUE(silence.first) << "past the grandstands the crowd fades, on lap " << lap;
        // Lap 2 needs at least one sample without rain, while on laps 1 and 3 the rain must be
        // heard in each sample.
        EXPECT_EQ(silence.second, lap == 2) << "lap " << lap;
    }
}

TEST_F(CareerRaceTest, TheHomeCrowdIsTheCareersAloneAndTheRainAnswersOnlyInARainRace) {
    struct Case {
        std::string_view race;
        std::string_view crowd;
        bool hasRain;
    };
    const Case cases[] = {{"chapter4_interlagos", "crowd_home", false},
                          {"chapter4_interlagos easy", "crowd", false},
                          {"chapter3_detroit", "crowd_home", true}};
    for (const Case& test : cases) {
        LoadingManager::LoadMainMenu();
        Drive("until scene main_menu");
        StartCareerRace(test.race);
        // Both sounds are stopped first, so that what is heard later comes from the start actions
        // and not from the way the race began.
        MarvekTriggerAreaController::DoMarvekTriggerAction(OnTriggerActions::StopCheersCrowd);
        MarvekTriggerAreaController::DoMarvekTriggerAction(OnTriggerActions::StopRain);
        StepSeconds(1.0f);
        EXPECT_FALSE(IsSounding("crowd") || IsSounding("crowd_home")) << test.race;
        EXPECT_FALSE(IsSounding("sfx_environment_rain")) << test.race;

        for (const OnTriggerActions action :
             {OnTriggerActions::StartRain, OnTriggerActions::StartCheersCrowdLeftInterlagos}) {
            MarvekTriggerAreaController::DoMarvekTriggerAction(action);
        }
        StepSeconds(1.0f);
        // The same crowd action is sent in each case, so the race alone decides which clip
        // answers: "crowd" with the easy race, "crowd_home" in the other two.
        EXPECT_TRUE(IsSounding(test.crowd)) << test.race;
        EXPECT_EQ(IsSounding("sfx_environment_rain"), test.hasRain) << test.race;
    }
}

}  // namespace
}  // namespace velmora
