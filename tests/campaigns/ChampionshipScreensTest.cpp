#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"
#include "engine/canvas/Image.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"
#include "ui/state/UIManager.h"

namespace velmora {
namespace {

class ChampionshipScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMainMenu();
        StaticData::SetGameModeData(std::make_shared<MarvekChampionshipGameModeData>());
        UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
        Drive("wait 0.5");
    }

    static MarvekChampionshipSaveData& Season() {
        return *UserProfilePersistence::Instance().GetUserProfile()->MarvekChampionshipSaveData;
    }
    static bool IsShown(std::string_view p_state) { return UIStateManager::IsStateActive(p_state); }
};

TEST_F(ChampionshipScreensTest, AnEasySeasonStartsOnceFromTheCarOfTheChosenTeam) {
    EXPECT_TRUE(Find("difficulty/stage/strip/medium/lock").IsActiveInHierarchy());
    Press("Return");
    ASSERT_TRUE(IsShown(UIStates::CarSelectionMarvekChampionship));
    Press("Right");
    Press("Left Up");

    auto& cars = *Find("championship_cars").Get<MarvekChampionshipCarSelectionView>();
    cars.OnNextButtonClick();
    ASSERT_EQ(Season().Pilots.size(), 19u);
    const auto firstRival = Season().Pilots.front().second.PilotData;
    cars.OnNextButtonClick();
    EXPECT_EQ(Season().Pilots.front().second.PilotData, firstRival) << "a second press draws no second season";
    Drive("wait 0.5");
    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipTrackSelection));
    EXPECT_EQ(Season().RaceDataList.size(), 6u);
    EXPECT_EQ(Season().Pilots.size(), 19u);
}

TEST_F(ChampionshipScreensTest, TheSeasonPreviewsItsWeatherAndHidesAFlagThatIsMissing) {
    Press("Return");
    Find("championship_cars").Get<MarvekChampionshipCarSelectionView>()->OnNextButtonClick();
    Drive("wait 0.5");
    ASSERT_TRUE(IsShown(UIStates::MarvekChampionshipTrackSelection));
    const std::shared_ptr<Race> race = StaticData::GetRace();
    EXPECT_EQ(race->Animation, race->AuthoredAnimation) << "the preview leaves the race's own weather to the career";
    EXPECT_TRUE(Find("championship_tracks/stage/title/flag").IsActiveInHierarchy());

    // A circuit whose flag was never drawn shows none, in the title and on its button.
    for (auto& circuit : MarvekReferences::Instance()->ExtraTrackData->RacesExtraComponents) {
        circuit.FlagSprite = nullptr;
    }
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    Drive("wait 0.5");
    UIStateManager::ChangeState(UIStates::MarvekChampionshipTrackSelection);
    Drive("wait 0.5");
    EXPECT_FALSE(Find("championship_tracks/stage/title/flag").IsActiveInHierarchy());
    EXPECT_FALSE(Find("championship_tracks/stage/races/slot_1/flag").IsActiveInHierarchy());
}

TEST_F(ChampionshipScreensTest, ARewardWithoutATriggerOrACarIsSeenOnceAndShowsNothing) {
    auto& triggers = MarvekReferences::Instance()->ChampionshipPilotDataList->TriggersManager->Triggers;
    triggers.front().CarsReward.clear();
    Season().TriggerSaves.front().HasUnlocked = true;
    Season().TriggerSaves.push_back({"f1_from_an_older_table", true, false});

    UIStateManager::ChangeState(UIStates::MarvekModeSelection);
    Drive("wait 0.5");
    UIStateManager::ChangeState(UIStates::MarvekChampionshipDifficultySelection);
    Drive("wait 2");

    EXPECT_TRUE(IsShown(UIStates::MarvekChampionshipDifficultySelection)) << "not sent to an empty reward for ever";
    EXPECT_TRUE(Season().TriggerSaves.front().HasSeenUnlock);
    EXPECT_TRUE(Season().TriggerSaves.back().HasSeenUnlock);
}

}  // namespace
}  // namespace velmora
