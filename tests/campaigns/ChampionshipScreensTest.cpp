#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/screens/MarvekChampionshipCarSelectionView.h"
#include "campaigns/driver/screens/MarvekChampionshipTrackSelectionView.h"
#include "progression/StaticData.h"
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

}  // namespace
}  // namespace velmora
