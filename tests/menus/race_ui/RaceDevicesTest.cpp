/*
 * Runs the same race screens once for each input device, from the pause menu to the results,
 * rewards, new car and upgrade. A Hands value supplies the script lines for its device, and Use
 * turns the name of a control into either a click or a walk of the focus that ends in a
 * confirmation. The tests therefore name controls and never keys, and a screen that one device
 * cannot work fails for that device alone. Begin has to come first, as it launches the game and
 * waits for the race to run.
 */
#include "core/time/TimeManager.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/UiEvents.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfile.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

/// One way to work the screens, as lines of a drive script. Without `Confirm` it is the pointer.
struct Hands {
    // Begin reads this as well: a name that starts with Gamepad gets a pad connected before the
    // race loads.
    std::string Name;
    engine::Device Device;
    // An incomplete script line, to which " down" or " up" is added. "key Up" thus becomes "key Up
    // down" while the throttle is held.
    std::string Throttle;
    std::string Pause = "click \"pause_button\"";
    std::string Confirm{};
    std::string Right{};
    std::string Up{};
};

// The test names are made from this output, so a name has to be unique and consist of letters and
// digits.
void PrintTo(const Hands& p_hands, std::ostream* p_stream) {
    *p_stream << p_hands.Name;
}

/// Every control of the race's screens, with each device alone.
class RaceDevicesTest : public RaceTest, public testing::WithParamInterface<Hands> {
protected:
    RaceDevicesTest() { Settings().device = GetParam().Device; }

    static bool Shows(std::string_view p_text) { return engine::CanvasProbe::ShowsText(p_text); }
    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }

    // The wait gives the screen time to react before the next step looks for the focus or a
    // control.
    void Do(const std::string& p_line) { Drive(p_line + "\nwait 0.6"); }

    void Begin(std::string_view p_race = kRace) {
        Launch();
        if (GetParam().Name.starts_with("Gamepad")) {
            // A phone drives with a gamepad only once the player has chosen it.
            Drive("pad connect\nwait 1");
            UserProfilePersistence::Instance().SetInputType(EInputType::Controller);
        }
        LoadRace(p_race);
        Drive("until race racing");
    }

    /// Clicks the control, or walks the visible focus to it and confirms.
    void Use(std::string_view p_path, const std::string& p_move = GetParam().Right) {
        if (GetParam().Confirm.empty()) {
            Do(fmt::format("click \"{}\"", p_path));
            return;
        }
        constexpr int kMostMoves = 8;
        for (int moves = 0;; ++moves) {
            // The focus is checked before a move is made, so a control that already has it is
            // confirmed at once. After eight moves without success the walk fails instead of going
            // on for ever.
            const engine::Handle<engine::Object> focus = engine::UiEvents::Selected();
            ASSERT_TRUE(focus && focus->IsActiveInHierarchy()) << "no focus is shown on the way to " << p_path;
            // The slash makes the last part of the path match as a whole: "back" accepts
            // "new_car/back" but not "go_back".
            if (focus->Path().ends_with(fmt::format("/{}", p_path))) {
                break;
            }
            ASSERT_LT(moves, kMostMoves) << "the focus never reaches " << p_path;
            Do(p_move);
        }
        Do(GetParam().Confirm);
    }

    void Win() {
        // Positions count from 0, so this is first place. It is set before the skip, so that the
        // race ends with it.
        Player().SetRacePosition(0);
        SkipToFinish();
        Drive("until race results\nwait 1");
    }
};

TEST_P(RaceDevicesTest, WorksThePauseMenu) {
    Begin();
    Do(GetParam().Pause);
    Use("music", GetParam().Up);
    Use("effects", GetParam().Up);
    // Each switch was used once, so both must now be off in the profile.
    EXPECT_FALSE(Profile().MusicOn || Profile().SFXOn);
    Use("to_controls", GetParam().Up);
    EXPECT_FALSE(Shows("Resume"));
    Use("back_button", GetParam().Up);
    Use("quit", GetParam().Up);
    // Declining must lead back to the pause menu, where resume is used next. The answers lie side
    // by side, so this walk takes the default move to the right.
    Use("answer_no");
    Use("resume", GetParam().Up);
    // The race does not go on at once after resume, so the clock is given 1.5 seconds before it is
    // checked.
    StepSeconds(1.5f);
    EXPECT_FALSE(TimeManager::isPaused());

    Do(GetParam().Pause);
    Use("stage/retry", GetParam().Up);
    Use("answer_yes");
    Drive("until race countdown");
}

TEST_P(RaceDevicesTest, WorksTheResultsAndTheRewards) {
    Begin();
    Win();
    Use("share");
    // A pointer has to click the shared picture, while the other devices just confirm without
    // walking to it.
    Do(GetParam().Confirm.empty() ? "click \"share_frame\"" : GetParam().Confirm);
    Use("results/to_rewards");
    StepSeconds(8.0f);
    Use("rewards/back");
    EXPECT_TRUE(Shows("Winner!"));
    Use("results/to_rewards");
    Use("rewards/to_map");
    Drive("until scene map");
}

TEST_P(RaceDevicesTest, WorksTheNewCarAndTheUpgrade) {
    Begin("death_valley");
    Win();
    // Goes in and back out of both screens before buying, so that leaving one and returning to it
    // is covered as well.
    Use("to_car");
    Use("new_car/back");
    Use("to_car");
    Use("new_car/to_upgrade");
    Use("upgrade/back", GetParam().Up);  // sideways the focus keeps to the offers
    Use("to_car");
    Use("new_car/to_upgrade");
    Use("offer_2");
    Use("install");
    Use("chosen/leave");
    Drive("until scene map");
    // The upgrade screen was opened twice but one offer was installed, so exactly one upgrade may
    // be recorded.
    EXPECT_EQ(Profile().Upgrades.size(), 1u);
}

TEST_P(RaceDevicesTest, LeavesARaceThatRanDry) {
    Begin();
    // Raised after Begin, once the race is running, so that the tank empties within moments of
    // holding the throttle.
    Configuration().FuelDepletionRate = 100.0f;
    Drive(fmt::format("{0} down\nuntil text \"Tank empty\"\n{0} up", GetParam().Throttle));
    Drive("until text \"Out of fuel\"\nwait 1");
    Use("stage/to_map");
    Drive("until scene map");
}

// Mouse and Touch give no Confirm, which makes Use click. The others name their keys or buttons
// for confirming and for moving right and up. The empty first argument leaves the test names
// without a prefix.
INSTANTIATE_TEST_SUITE_P(
    , RaceDevicesTest,
    testing::Values(Hands{"Keyboard", engine::Device::Pc, "key Up", "key Escape", "key Return", "key Right", "key Up"},
                    Hands{"Gamepad", engine::Device::Pc, "pad righttrigger", "pad start", "pad a", "pad dpright",
                          "pad dpup"},
                    Hands{"GamepadOnAPhone", engine::Device::Phone, "pad righttrigger", "pad start", "pad a",
                          "pad dpright", "pad dpup"},
                    Hands{"Remote", engine::Device::Tv, "key Up", "key Escape", "key Return", "key Right", "key Up"},
                    Hands{"Mouse", engine::Device::Pc, "key Up"},
                    Hands{"Touch", engine::Device::Phone, "touch 0.91 0.85"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace velmora
