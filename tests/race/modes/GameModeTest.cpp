#include "engine/base/Enum.h"
#include "progression/StaticData.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/items/PlayerItems.h"
#include "progression/modes/GameMode.h"
#include "race/rivals/EnemyCar.h"
#include "race/views/ICarTrackView.h"
#include "road/props/PropView.h"
#include "road/props/RaceCollectible.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

/// A campaign of the test's own, written as a new campaign would be: the race knows it only by its answers.
class NewCampaignMode : public WorldTourGameMode {
public:
    void OnRaceStart() override { ++Starts; }
    void OnPlayerLapChange(GameManager& /*p_game*/, int p_newLap) override { Laps.push_back(p_newLap); }
    void OnRaceEnd(GameManager& p_game) override { EndPosition = p_game.EndPlayerPosition; }
    bool HasCoinsOnTheRoad() const override { return false; }
    /// The campaign keeps its own records, so the tour's stays untouched.
    std::shared_ptr<PlayerRace> RecordToScore() const override { return nullptr; }

    int Starts = 0;
    std::vector<int> Laps;
    int EndPosition = 0;
};

/// A campaign whose rivals are pilots of its own, all of them in one car.
class PilotedCampaignMode : public WorldTourGameMode {
public:
    std::optional<RivalPilot> PilotOf(const SplineEnemyInfo& /*p_rival*/) const override {
        return RivalPilot{"Ilse Varn", "golden_cruiser"};
    }
};

class GameModeTest : public RaceTest {
protected:
    /// Starts the race in the test's mode, which takes over before the race's scene is made.
    template <class Mode = NewCampaignMode>
    std::shared_ptr<Mode> StartInNewMode() {
        Launch();
        Drive(fmt::format("race {}", kRace));
        auto mode = std::make_shared<Mode>();
        StaticData::SetGameModeData(mode);
        Drive("until race racing");
        return mode;
    }
};

TEST_F(GameModeTest, ARaceAsksTheCurrentModeAndNeverWhichModeItIs) {
    const std::shared_ptr<NewCampaignMode> mode = StartInNewMode();
    EXPECT_EQ(mode->Starts, 1);
    EXPECT_FALSE(engine::FindInScenes<PropView>()->GetObject().GetInChildren<RaceCoin>()) << "the mode has no coins";

    Drive("autopilot ace\nuntil race results 300");
    EXPECT_EQ(mode->Laps, (std::vector<int>{2, 3, 4})) << "each new lap, and the crossing that ends the race";
    EXPECT_EQ(mode->EndPosition, Game().EndPlayerPosition);
    EXPECT_GE(mode->EndPosition, 1);
    const auto tourRecord = PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(std::string(kRace));
    ASSERT_TRUE(tourRecord);
    EXPECT_LT(tourRecord->BestTime, PlayerRace::kShortestTime) << "the tour's scoring did not run";
}

TEST_F(GameModeTest, ARivalIsDrivenByThePilotThatTheModeNamesInThePilotsCar) {
    StartInNewMode<PilotedCampaignMode>();
    ASSERT_EQ(Game().AllCars().size(), 20u);
    for (int slot = 0; slot < 19; ++slot) {
        EXPECT_EQ(Rival(slot).RacerName(), "Ilse Varn") << slot;
        EXPECT_EQ(Rival(slot).View()->ModelTransform()->Name(), "golden_cruiser(Clone)") << slot;
    }
}

TEST_F(GameModeTest, AModeOfEachRegisteredTypeCanBeMadeByName) {
    Launch();
    for (const GameModeType type :
         {GameModeType::WorldTour, GameModeType::Challenge, GameModeType::Lumbrae, GameModeType::QuellinDLC,
          GameModeType::MarvekCareer, GameModeType::MarvekChampionship}) {
        const std::shared_ptr<GameMode> mode = GameModes::Make(type);
        ASSERT_TRUE(mode) << engine::EnumName(type);
        EXPECT_EQ(mode->ModeType(), type);
    }
    EXPECT_FALSE(GameModes::Make(GameModeType::None));
}

}  // namespace
}  // namespace velmora
