/*
 * Opens four screens in turn from the main menu, sends each one arrow keys at timed intervals and
 * reads back the selection. Two slow presses come first and record three neighbouring selections;
 * the faster sequences are then compared with those, so the order of the steps matters. Each
 * screen comes with its own setup, which runs before the state is opened, and its own way to read
 * the selection.
 */
#include <functional>

#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/AddOnTrackSelection.h"
#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "engine/platform/Platform.h"
#include "progression/StaticData.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {
namespace {

class InputDelayTest : public MenuTest {
protected:
    void Open(std::string_view p_state) {
        UIStateManager::ChangeState(p_state);
        Drive("wait 0.6");
    }
};

struct PollingScreen {
    const char* state;
    std::function<void()> prepare;
    /// What the keys move: the focus, or where the focus is a copy among copies, the selected race.
    std::function<std::string()> selection;
};

// The found view is used without a check, so its screen must be open when this is called.
template <class View>
std::string SelectedRace() {
    return std::to_string(engine::FindInScenes<View>()->SelectedRaceIndex());
}

// Each screen that reads the keys every frame takes one step for two quick presses, and two once the presses are
// further apart than the delay.
TEST_F(InputDelayTest, AQuickSecondPressIsIgnoredOnEveryScreenThatPollsTheKeys) {
    OpenMainMenu();
    for (const PollingScreen& screen : {
             PollingScreen{UIStates::CampaignSelection.data(), [] {}, Focus},
             PollingScreen{UIStates::LumbraeTrackSelection.data(),
                           [] { StaticData::SetGameModeData(std::make_shared<LumbraeGameModeData>()); },
                           SelectedRace<LumbraeTrackSelectionView>},
             PollingScreen{UIStates::QuellinDLCTrackSelection.data(),
                           [] { StaticData::SetGameModeData(std::make_shared<QuellinDLCGameModeData>()); },
                           SelectedRace<QuellinDLCTrackSelectionView>},
             PollingScreen{"MARVEK_CAREER_TRACK_SELECTION",
                           [] {
                               StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
                               CareerScreens::Career().CurrentChapter = static_cast<CareerChapterNumber>(0);
                           },
                           Focus},
         }) {
        screen.prepare();
        Open(screen.state);
        const std::string first = screen.selection();
        Drive("key Right\nwait 0.5");
        const std::string second = screen.selection();
        Drive("key Right\nwait 0.5");
        const std::string third = screen.selection();
        // The later checks compare against these values. If a press did not move the selection,
        // they could pass without showing anything, so the test stops here.
        ASSERT_NE(first, second) << screen.state << ": one press moves";
        ASSERT_NE(second, third) << screen.state;

        Drive("key Left\nwait 0.5\nkey Left\nwait 0.5");
        ASSERT_EQ(screen.selection(), first) << screen.state;
        // From first, the two presses are 0.1 s apart and count as one step, which ends on second
        // instead of third.
        Drive("key Right\nwait 0.1\nkey Right\nwait 0.5");
        EXPECT_EQ(screen.selection(), second) << screen.state << ": the second press came within the delay";
        // Starting on second, Left goes to first and Right, 0.25 s later, to second. The next
        // Right comes 0.05 s after that and is ignored; the last one, another 0.25 s on, reaches
        // third.
        Drive("key Left\nwait 0.25\nkey Right\nwait 0.05\nkey Right\nwait 0.25\nkey Right\nwait 0.5");
        EXPECT_EQ(screen.selection(), third) << screen.state << ": back, then on twice with the delay between";
        Open(UIStates::MainMenu);
    }
}

}  // namespace
}  // namespace velmora
