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
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/rivals/EnemyCar.h"
#include "race/views/PlayerCarTrackView.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

/// The least that a formula car's model must have.
constexpr std::string_view kFormulaCar = R"(
BoxCollider: {center: [0, 0.6, 0], size: [2, 1.2, 4]}
CarCollidable: {}
ClipPlayer: {}
MarvekF1CarModelComponentHandler: {}
MarvekSteeringWheelAnimationController: {}
children:
  - name: root
    children:
      - name: sub_root
        children:
          - {each: [third_person, pilotNumber_1, pilotNumber_2, wheels_front, wheels_back, brake_lights], name: $item}
          - {name: FirstPersonCameraParent, position: [0, 1, 0.25]}
          - {name: nitro, ClipPlayer: {}}
          - {each: [helmet_pivot, f1_vfx_tyre_back_static], name: $item, MeshRenderer: {}}
          - {name: night_lights, MarvekRearBlinkingLight: {}, children: [{name: blinking}, {name: dim}]}
          - name: wheels_movable_front
            children:
              - each: [L, R]
                name: "Wheel_${item}"
                children: [{name: "wheels_rim_${item}"}, {name: "f1_vfx_tyre_${item}", MeshRenderer: {}}]
          - name: first_person
            active: false
            MarvekHudController: {}
            children:
              - name: steeringwheel
                children:
                  - name: steeringwheel_animated
                    children: [{each: [hand.L_Target, hand.R_Target, vfx_light_fuel, vfx_light_nitro], name: $item}]
              - name: pilot_animated
                children:
                  - {each: [elbowIK.L, elbowIK.R], name: $item, position: [0, -1, 0]}
                  - name: Armature
                    children:
                      - name: Bone
                        children:
                          - each: [L, R]
                            name: "arm.${item}"
                            children:
                              - name: "forearm.${item}"
                                position: [0, -0.1, 0.3]
                                children: [{name: "hand.${item}", position: [0, 0.1, 0.3], AnimationIK: {}}]
)";

/// The driver campaign has no tracks or cars of its own yet, so these borrow a track and bring a car.
class CampaignRaceTest : public RaceTest {
protected:
    static constexpr std::string_view kCircuit = "chapter1_jacarepagua";

    void SetUp() override {
        RaceTest::SetUp();
        const std::string track = engine::ReadFile(SourceFolder() / "content/tracks/san_francisco_01.yaml").value();
        WriteContent(fmt::format("tracks/{}.yaml", kCircuit), track);
        WriteContent("templates/cars/f1_g1tol1.yaml", kFormulaCar);
        WriteContent("data/MarvekCarModelDataList.yaml", R"(
type: CarModelDataList
car_models: [{id: f1_g1tol1, max_speed_in_kph: 400, zero_to_max_speed_in_seconds: 5, nitro_data: tuning/nitro}]
)");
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

    void StartCampaignRace(std::shared_ptr<GameMode> p_mode, std::string_view p_raceId) {
        StaticData::SetGameModeData(std::move(p_mode));
        StaticData::SetRace(GameItemContainer::Instance().GetRaceById(p_raceId));
        StaticData::CarId = "f1_g1tol1";
        LoadingManager::LoadScene(EProjectScene::Game);
        Drive("wait 0.1\nuntil race racing");
    }

    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }
    static engine::Object& Part(const BaseCar& p_car, std::string_view p_path) {
        return *p_car.View()->ModelTransform()->Find("root/sub_root")->Find(p_path);
    }
};

TEST_F(CampaignRaceTest, AnAddOnRaceUsesItsOwnUpgradesAndItsOwnSave) {
    WriteContent("data/LumbraeUpgradeContainer.yaml", R"(
type: LumbraeUpgrades
lumbrae_upgrades_by_race_list: [{race_id: lumbrae_01_harbour_lights, upgrades: [upgrade_wings, upgrade_nitro]}]
)");
    StartCampaignRace(std::make_shared<LumbraeGameModeData>(), "lumbrae_01_harbour_lights");
    EXPECT_EQ(Player().PropertyManager().RemainingNitroUses(), 4) << "the unknown upgrade is skipped";
    Game().RegisterCollectedCoin();
    StepSeconds(1.0f);
    SkipToFinish();

    const PlayerRace& record = *Profile().LumbraeSaveData->GetRaceData("lumbrae_01_harbour_lights");
    EXPECT_EQ(record.BestPosition, 3);
    EXPECT_EQ(record.CoinsCollected, 1);
    EXPECT_NEAR(record.BestTime, 1.0, 0.05);
    EXPECT_EQ(Profile().NumberOfTokens, 0);
}

TEST_F(CampaignRaceTest, TheCockpitViewSwapsTheModelUntilTheFinish) {
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    EXPECT_TRUE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_FALSE(Part(Rival(0), "f1_vfx_tyre_back_static").IsActiveSelf());

    Drive("key F\nkey Right down\nkey Space\nwait 1");
    EXPECT_TRUE(Part(Player(), "first_person").IsActiveSelf());
    EXPECT_FALSE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_TRUE(CollectableScaler::Instance()->InFirstPerson());
    const engine::Object& wheel = Part(Player(), "first_person/steeringwheel/steeringwheel_animated");
    EXPECT_LT(engine::DeltaAngle(0.0f, wheel.LocalEuler().z), -30.0f);
    EXPECT_TRUE(wheel.Find("vfx_light_nitro")->IsActiveSelf());

    SkipToFinish();
    EXPECT_TRUE(Part(Player(), "third_person").IsActiveSelf());
    EXPECT_EQ(Profile().MarvekCareerSaveData->GetRaceData(std::string(kCircuit))->BestPosition,
              Game().EndPlayerPosition);
}

class CampaignRaceOnAPhoneTest : public CampaignRaceTest {
protected:
    CampaignRaceOnAPhoneTest() { Settings().device = engine::Device::Phone; }
};

TEST_F(CampaignRaceOnAPhoneTest, ATouchButtonOpensTheCockpitView) {
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
    Drive("click \"cockpit_button\"\nwait 1");
    EXPECT_TRUE(Part(Player(), "first_person").IsActiveSelf());
}

TEST_F(CampaignRaceTest, ThePauseRefreshesTheCareersMarks) {
    WriteContent("templates/marks.yaml", R"(
active: false
PradellsMarkInGame: {pradells_marks_text: [words], pradells_marks_checks: [check]}
children: [{name: words, use: widgets/text}, {name: check}]
)");
    StartCampaignRace(std::make_shared<MarvekCareerGameModeData>(), kCircuit);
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
    EXPECT_EQ(Rival(1).RacerName(), "");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("has no pilot")));
}

TEST_F(CampaignRaceTest, OutOfFuelInAChampionshipIsLastPlaceAndMovesTheOthersUp) {
    const auto pilot = [](const char* p_name) {
        return std::make_shared<MarvekPilot>(p_name, "", "f1_g1tol1", "jade", 1);
    };
    const std::shared_ptr<MarvekChampionshipSaveData> before = Profile().MarvekChampionshipSaveData;
    before->CurrentChampionshipDifficulty = ChampionshipDifficulty::Easy;
    before->CreateRaces({std::string(kCircuit), "chapter1_kyalami"});
    before->CreateChampionshipPilots({pilot("Ahead"), pilot("Behind")});
    before->SetMarvekChampionshipPlayerData(pilot("Player"));
    StartCampaignRace(std::make_shared<MarvekChampionshipGameModeData>(), kCircuit);

    Game().SwitchCarPosition(Player(), Rival(1));
    Player().GetCarEngine()->OnOutOfFuel.Raise();

    std::map<std::string, float> points;
    for (const auto& racer : Profile().MarvekChampionshipSaveData->GetRacersData()) {
        points[racer.PilotData->Name] = racer.TotalScore;
    }
    EXPECT_THAT(points, testing::ElementsAre(testing::Pair("Ahead", 9.0f), testing::Pair("Behind", 6.0f),
                                             testing::Pair("Player", 0.0f)));
    EXPECT_TRUE(MarvekChampionshipSaveData::HasPlayedThisRace(kCircuit));
    EXPECT_TRUE(StaticData::Marvek::OutOfFuel);
}

}  // namespace
}  // namespace velmora
