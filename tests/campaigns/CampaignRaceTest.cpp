/*
 * Runs whole races in the add-on and driver campaigns and checks what reaches the cars, the save
 * records and the results screen. SetUp lays down a borrowed track and a preset of two rivals and
 * launches the game, and StartCampaignRace then selects mode, race and car and waits until the
 * race is on. Save data for a championship has to be in the profile before the race starts,
 * because the finish is booked against it. With two rivals the player can finish no lower than
 * third, which several of the expected results rely on.
 */
#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekPilot.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/marks/PradellsMarkController.h"
#include "campaigns/driver/race/CollectableScaler.h"
#include "core/flow/LoadingManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/rivals/EnemyCar.h"
#include "race/views/PlayerCarTrackView.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

/// The driver campaign has no tracks of its own yet, so these borrow one of the tour's.
class CampaignRaceTest : public RaceTest {
protected:
    // Serves both as the race id and as the name of the track file that SetUp writes, so the two
    // always match.
    static constexpr std::string_view kCircuit = "chapter1_jacarepagua";

    void SetUp() override {
        RaceTest::SetUp();
        const std::string track = engine::ReadFile(SourceFolder() / "content/tracks/san_francisco_01.yaml").value();
        WriteContent(fmt::format("tracks/{}.yaml", kCircuit), track);
        // Each group makes one car: the first becomes Rival(0), the second Rival(1). The second
        // takes over the first one's values through the merge key and then overrides its speed and
        // names. The factors 0.5 and 0.4 keep the two apart on the road, and the names Ahead and
        // Behind must match the championship pilots that the tests create.
        WriteContent("data/rivals/novice.yaml", R"(
type: RivalPreset
reference_player_speed: 380
groups:
  - &one {amount: 1, speed_factor: [0.5, 0.5], acceleration: [6, 6], marvek_pilot_name: Marvek_Pradell_1_1, championship_marvek_pilot: Ahead}
  - {<<: *one, speed_factor: [0.4, 0.4], marvek_pilot_name: Nobody, championship_marvek_pilot: Behind}
)");
        Launch();
        Drive("wait 3");
    }

    // Mode, race and car go into StaticData before the scene loads, since the Game scene builds
    // the race from them. On return the race is running, so a test can use Player() and Rival()
    // straight away.
    void StartCampaignRace(std::shared_ptr<GameMode> p_mode, std::string_view p_raceId) {
        StaticData::SetGameModeData(std::move(p_mode));
        StaticData::SetRace(GameItemContainer::Instance().GetRaceById(p_raceId));
        StaticData::CarId = "f1_g1tol1";
        LoadingManager::LoadScene(EProjectScene::Game);
        Drive("wait 0.1\nuntil race racing");
    }

    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }
    // The path starts below root/sub_root of the car's model and must name an existing part,
    // because each lookup is dereferenced unchecked.
    static engine::Object& Part(const BaseCar& p_car, std::string_view p_path) {
        return *p_car.View()->ModelTransform()->Find("root/sub_root")->Find(p_path);
    }
};

TEST_F(CampaignRaceTest, AnAddOnRaceUsesItsOwnUpgradesAndItsOwnSave) {
    // One of the two upgrades does not exist. It stands first, so the nitro count also shows that
    // the reading goes on after it.
    WriteContent("data/LumbraeUpgradeContainer.yaml", R"(
type: LumbraeUpgrades
lumbrae_upgrades_by_race_list: [{race_id: lumbrae_01_harbour_lights, upgrades: [upgrade_wings, upgrade_nitro]}]
)");
    StartCampaignRace(std::make_shared<LumbraeGameModeData>(), "lumbrae_01_harbour_lights");
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), 4) << "the unknown upgrade is skipped";
    Game().RegisterCollectedCoin();
    // Gives the race a known length: with the jump to the finish the recorded time must be about
    // 1.0 s.
    StepSeconds(1.0f);
    SkipToFinish();

    const PlayerRace& record = *Profile().LumbraeSaveData->GetRaceData("lumbrae_01_harbour_lights");
    EXPECT_EQ(record.BestPosition, 3);
    EXPECT_EQ(record.CoinsCollected, 1);
    EXPECT_NEAR(record.BestTime, 1.0, 0.05);
    // The coin counts in the add-on's own record only and must not be paid out as tokens.
    EXPECT_EQ(Profile().NumberOfTokens, 0);
}

TEST_F(CampaignRaceTest, TheCockpitViewSwapsTheModelUntilTheFinish) {
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    EXPECT_TRUE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_FALSE(Part(Rival(0), "f1_vfx_tyre_back_static").IsActiveSelf());

    // F switches to the cockpit, Right stays held so that the wheel keeps turned, and Space fires
    // the nitro that lights the lamp on it.
    Drive("key F\nkey Right down\nkey Space\nwait 1");
    EXPECT_TRUE(Part(Player(), "first_person").IsActiveSelf());
    EXPECT_FALSE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_TRUE(CollectableScaler::Instance()->InFirstPerson());
    const engine::Object& wheel = Part(Player(), "first_person/steeringwheel/steeringwheel_animated");
    // DeltaAngle gives the turn from 0 by the shorter way, so a wheel angle of 320 degrees counts
    // as -40 and passes as a turn to the right.
    EXPECT_LT(engine::DeltaAngle(0.0f, wheel.LocalEuler().z), -30.0f);
    EXPECT_TRUE(wheel.Find("vfx_light_nitro")->IsActiveSelf());

    // The cockpit view is still on here, so the finish itself has to bring the outside model back.
    SkipToFinish();
    EXPECT_TRUE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_TRUE(Part(Player(), "pilotNumber_1").IsActiveSelf()) << "the career's pilot shows the team's first number";
    EXPECT_FALSE(Part(Player(), "pilotNumber_2").IsActiveSelf());
    EXPECT_TRUE(Part(Player(), "helmet_pivot/helmet").Get<engine::MeshRenderer>()->GetMesh());
    EXPECT_EQ(Profile().MarvekCareerSaveData->GetRaceData(std::string(kCircuit))->BestPosition,
              Game().EndPlayerPosition);
}

class CampaignRaceOnAPhoneTest : public CampaignRaceTest {
protected:
    // Set in the constructor because that runs before SetUp, where the game is launched and needs
    // to know the device.
    CampaignRaceOnAPhoneTest() { Settings().device = engine::Device::Phone; }
};

TEST_F(CampaignRaceOnAPhoneTest, ATouchButtonOpensTheCockpitView) {
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    Drive("click \"cockpit_button\"\nwait 1");
    EXPECT_TRUE(Part(Player(), "first_person").IsActiveSelf());
}

TEST_F(CampaignRaceTest, ThePauseRefreshesTheCareersMarks) {
    // The list starts inactive, so the pause has to reach marks that are not shown yet.
    WriteContent("templates/marks.yaml", R"(
active: false
PradellsMarkInGame: {pradells_marks_text: [words], pradells_marks_checks: [check]}
children: [{name: words, use: widgets/text}, {name: check}]
)");
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    // Puts a single mark in place of the event's own. It asks for two fuel pickups and the race
    // has had none, so its check must stay hidden while its text is filled in.
    MarvekReferences::Instance()->GetCurrentCareerEvent()->PradellsMarkEvents = engine::ReadAs<PradellsMarkList>(
        engine::Node::Parse("[{type: GetFuelPradellsMark, unique_id: fuel, localization_key: resume, rule: "
                            "exact_or_more, target_value: 2}]",
                            "marks"));
    const engine::Object& list = *engine::Instantiate(*engine::Assets::LoadTemplate("marks"));

    Drive("key Escape\nwait 0.1");
    EXPECT_EQ(list.Find("words")->Get<engine::Text>()->GetText(), "Resume");
    EXPECT_FALSE(list.Find("check")->IsActiveSelf());
}

TEST_F(CampaignRaceTest, ARivalWithoutAPilotRacesWithoutAName) {
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    EXPECT_EQ(Rival(0).RacerName(), "Marvek_Pradell_1_1");
    // No pilot is called Nobody, so this rival still races but has an empty name, and a warning
    // reports it.
    EXPECT_EQ(Rival(1).RacerName(), "");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("has no pilot")));
}

TEST_F(CampaignRaceTest, OutOfFuelInAChampionshipIsLastPlaceAndMovesTheOthersUp) {
    const auto pilot = [](const char* p_name) {
        return std::make_shared<MarvekPilot>(p_name, "team_ashvane", "f1_g1tol1", "jade", 1);
    };
    const std::shared_ptr<MarvekChampionshipSaveData> before = Profile().MarvekChampionshipSaveData;
    before->CurrentChampionshipDifficulty = ChampionshipDifficulty::Easy;
    // The races come first, then the rival pilots, then the player, which makes a field of three.
    before->CreateRaces({std::string(kCircuit), "chapter1_kyalami"});
    before->CreateChampionshipPilots({pilot("Ahead"), pilot("Behind")});
    before->SetMarvekChampionshipPlayerData(pilot("Player"));
    StartCampaignRace(std::make_shared<MarvekChampionshipGameModeData>(), kCircuit);

    // Swaps the player's place with that of Behind, so that somebody is there to move up. Running
    // dry then puts the player last and Behind second, which gives 9, 6 and 0 points.
    Game().SwitchCarPosition(Player(), Rival(1));
    Player().GetCarEngine()->OnOutOfFuel.Raise();

    std::map<std::string, float> points;
    // Reads the record from the profile again instead of through the earlier pointer, so it holds
    // even if the finish has put a new record there. The map sorts by name, which fixes the order
    // expected below.
    for (const auto& racer : Profile().MarvekChampionshipSaveData->GetRacersData()) {
        points[racer.PilotData->Name] = racer.TotalScore;
    }
    EXPECT_THAT(points, testing::ElementsAre(testing::Pair("Ahead", 9.0f), testing::Pair("Behind", 6.0f),
                                             testing::Pair("Player", 0.0f)));
    EXPECT_TRUE(MarvekChampionshipSaveData::HasPlayedThisRace(kCircuit));
    EXPECT_TRUE(StaticData::Marvek::OutOfFuel);

    // The championship's own results: the badge of a dry tank, and the race's points with a "+" even when none.
    Drive("until race results 40\nwait 1");
    const engine::Object& results = *engine::FindObject("MarvekChampionshipResults");
    EXPECT_TRUE(results.Find("page_one/badges/dry")->IsActiveInHierarchy());
    EXPECT_FALSE(results.Find("page_one/badges/first")->IsActiveInHierarchy());
    const auto rowText = [&](std::string_view p_row, std::string_view p_part) {
        return results.Find(p_row)->Find(p_part)->Get<engine::Text>()->GetText();
    };
    EXPECT_EQ(std::tuple(rowText("race_ranking/viewport/rows/row_3", "driver"),
                         rowText("race_ranking/viewport/rows/row_3", "points")),
              std::tuple("Player", "+0"));
    EXPECT_EQ(rowText("page_two/standings/viewport/rows/row_1", "points"), "9") << "the standings carry no +";
    // Only three drivers took part, so the fourth row has to show dashes instead of an old or
    // empty name.
    EXPECT_EQ(rowText("race_ranking/viewport/rows/row_4", "driver"), "--") << "a row for no driver";
    EXPECT_EQ(rowText("page_one/badges/podium_cars/frame/names", "first"), "Ahead") << "the winner on the podium";
    EXPECT_EQ(results.Find("page_one/badges/podium_cars/studio/first")->ChildCount(), 1);
}

TEST_F(CampaignRaceTest, TheSeasonsLastRaceEndsTheChampionshipAndOpensTheNextDifficulty) {
    const auto pilot = [](const char* p_name) {
        return std::make_shared<MarvekPilot>(p_name, "", "f1_g1tol1", "jade", 1);
    };
    const std::shared_ptr<MarvekChampionshipSaveData> season = Profile().MarvekChampionshipSaveData;
    season->CurrentChampionshipDifficulty = ChampionshipDifficulty::Easy;
    season->CreateRaces({"chapter1_kyalami", std::string(kCircuit)});
    season->CreateChampionshipPilots({pilot("Ahead"), pilot("Behind")});
    season->SetMarvekChampionshipPlayerData(pilot("Player"));
    StaticData::Marvek::SelectedMarvekPilot = season->GetMarvekChampionshipPlayerData();
    // Fills in the first of the two races, so the one about to be run completes the season.
    season->SetRaceData("chapter1_kyalami", 3);
    EXPECT_FALSE(season->IsSeasonComplete()) << "one race is still to run";
    // This flag is static and may still be set from an earlier test, so it is cleared to make sure
    // that this race sets it.
    StaticData::Marvek::FinishedAChampionship = false;

    StartCampaignRace(std::make_shared<MarvekChampionshipGameModeData>(), kCircuit);
    SkipToFinish();

    EXPECT_TRUE(Profile().MarvekChampionshipSaveData->IsSeasonComplete());
    EXPECT_TRUE(StaticData::Marvek::FinishedAChampionship);
    EXPECT_TRUE(Profile().MarvekChampionshipSaveData->IsMediumUnlocked) << "two rivals leave the player on the podium";
}

}  // namespace
}  // namespace velmora
