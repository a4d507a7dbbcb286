/*
 * Drives the game through each of its control schemes with scripted keys, gamepad, remote, touches
 * and tilt. A table gives the device, the scheme and the script lines for one way of driving, and
 * the same two tests run for each row. Hold and Release turn those lines into the start and the
 * end of an input. The tests after that cover switching between keyboard and gamepad on a PC, the
 * tilt response, and the scheme a phone falls back to without its gamepad.
 */
#include "core/flow/LoadingManager.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "menus/settings/InputSelectionView.h"
#include "progression/profile/UserProfilePersistence.h"
#include "race/input/GPPCInputMappingProvider.h"
#include "race/input/GamepadListener.h"
#include "race/input/InputHandler.h"
#include "support/RaceTest.h"

namespace velmora {
namespace {

using engine::Device;

/// Script lines for one way of driving. A line that ends in "down" is undone by the same line ending in "up".
struct Controls {
    const char* name;
    Device device;
    EInputType scheme;
    // A throttle line that begins with "pad" also makes LoadWithScheme connect a gamepad.
    const char* throttle;  // empty where the car accelerates by itself
    const char* brake;     // empty where letting go of the throttle is the brake
    const char* left;
    const char* right;
    const char* nitro;
};

// Left and right mirror each other around the middle: 0.094 and 0.906 add up to 1, as do 0.24 and
// 0.76. kRightAbove has the same x as kRightOuter and differs in height alone.
constexpr const char* kLeftOuter = "touch 0.094 0.84 down";
constexpr const char* kLeftInner = "touch 0.24 0.84 down";
constexpr const char* kRightInner = "touch 0.76 0.84 down";
constexpr const char* kRightOuter = "touch 0.906 0.84 down";
constexpr const char* kRightAbove = "touch 0.906 0.6 down";

using enum EInputType;
// In each row exactly one of throttle and brake is empty. The driving test relies on it: an empty
// throttle means that the car must start by itself and that the brake line is there to stop it.
// Lines for sticks and tilt end in a number instead of "down".
const Controls kControls[] = {
    {"Arrows", Device::Pc, Classic1, "key Up down", "", "key Left down", "key Right down", "key Space down"},
    {"Letters", Device::Pc, Controller, "key W down", "", "key A down", "key D down", "key Return down"},
    {"GamepadOnAPc", Device::Pc, Controller, "pad a down", "", "pad dpleft down", "pad dpright down", "pad x down"},
    {"GamepadOnAPhone", Device::Phone, Controller, "pad rightshoulder down", "", "pad leftx -1", "pad leftx 1",
     "pad b down"},
    {"Remote", Device::Tv, AndroidRemoteClassic1, "key Up down", "", "key Left down", "key Right down",
     "key Return down"},
    {"AutomaticRemote", Device::Tv, AndroidRemoteAutoAccelerate1, "", "key Down down", "key Left down",
     "key Right down", "key Return down"},
    {"Classic1", Device::Phone, Classic1, kRightOuter, "", kLeftOuter, kLeftInner, kRightAbove},
    {"Classic2", Device::Phone, Classic2, kLeftOuter, "", kRightInner, kRightOuter, kLeftInner},
    {"Automatic1", Device::Phone, AutoAccelerate1, "", kRightOuter, kLeftOuter, kLeftInner, kRightAbove},
    {"Automatic2", Device::Phone, AutoAccelerate2, "", kLeftOuter, kRightInner, kRightOuter, kLeftInner},
    {"Automatic3", Device::Phone, AutoAccelerate3, "", kLeftInner, kLeftOuter, kRightOuter, kRightInner},
    {"Tilt1", Device::Phone, Tilt1, "", kLeftOuter, "tilt -0.4", "tilt 0.4", kRightOuter},
    {"Tilt2", Device::Phone, Tilt2, "", kRightOuter, "tilt -0.4", "tilt 0.4", kLeftOuter},
};

class ControlSchemeTest : public RaceTest, public testing::WithParamInterface<Controls> {
protected:
    // The device has to be settled before the game starts, and the constructor runs ahead of SetUp
    // and Launch.
    ControlSchemeTest() { Settings().device = GetParam().device; }

    // The gamepad is connected before the scheme is chosen, because on a phone the Controller
    // scheme does not last without one. The scheme is stored before the race loads, so that the
    // race starts with it.
    void LoadWithScheme() {
        Launch();
        if (std::string_view(GetParam().throttle).starts_with("pad")) {
            Drive("pad connect");
        }
        Drive("wait 2");
        UserProfilePersistence::Instance().SetInputType(GetParam().scheme);
        LoadRace();
    }

    /// Touches say which finger, so that one can steer while another holds the throttle.
    void Hold(std::string_view p_line, int p_finger) {
        // A touch line gets the finger's number at its end, such as "touch 0.906 0.84 down 0".
        // Other lines pass unchanged, and an empty throttle becomes an empty script.
        Drive(p_line.starts_with("touch") ? fmt::format("{} {}", p_line, p_finger) : std::string(p_line));
    }

    // Replaces the last word: "key Left down" becomes "key Left up", while "tilt -0.4" becomes
    // "tilt 0", back to the centre. The line must not be empty, as there would be no control left
    // to name.
    void Release(std::string_view p_line, int p_finger) {
        const std::string_view control = p_line.substr(0, p_line.rfind(' '));
        Hold(fmt::format("{} {}", control, p_line.ends_with("down") ? "up" : "0"), p_finger);
    }

    /// Answers how far the car has moved across the road.
    float Steer(std::string_view p_line) {
        const float before = Player().LateralOffset();
        Hold(p_line, 1);
        // Steers for 0.4 seconds and lets the car settle for 0.7 before measuring. Left gives a
        // negative result and right a positive one.
        Drive("wait 0.4");
        Release(p_line, 1);
        Drive("wait 0.7");
        return Player().LateralOffset() - before;
    }
};

TEST_P(ControlSchemeTest, AcceleratesSteersBoostsAndBrakes) {
    const Controls& controls = GetParam();
    const std::string_view throttle = controls.throttle;
    UseRivals(0);
    LoadWithScheme();
    // Takes away the push of the bends, so that the sideways movement measured below comes from
    // steering.
    Configuration().BaseCurveForce = 0.0f;
    Drive("until race racing\nwait 0.5");
    // No input has been given yet, so the car may be moving if, and only if, its scheme
    // accelerates by itself.
    EXPECT_EQ(Player().CurrentSpeed() > 0.0f, throttle.empty());

    Hold(throttle, 0);
    Drive("wait 2");
    EXPECT_GT(Player().CurrentSpeedKPH(), 150.0f);
    EXPECT_LT(Steer(controls.left), -2.0f);
    EXPECT_GT(Steer(controls.right), 2.0f);

    EXPECT_FALSE(Player().IsNitroOn());
    // The press is released at once and the boost has to go on without it. Finger 1 is used
    // because finger 0 may be holding the throttle.
    Hold(controls.nitro, 1);
    Release(controls.nitro, 1);
    EXPECT_TRUE(Player().IsNitroOn());

    // With automatic acceleration finger 0 is still free, since the empty throttle line touched
    // nothing, and can hold the brake. In the other schemes letting go is the way to slow down.
    throttle.empty() ? Hold(controls.brake, 0) : Release(throttle, 0);
    Drive("wait 9");
    EXPECT_EQ(Player().CurrentSpeed(), 0.0f);
}

// The row's control lines are not played here; what matters is that the autopilot can drive
// whichever scheme and device are active.
TEST_P(ControlSchemeTest, TheAutopilotKeepsToTheRoadThroughTheFirstCorners) {
    UseRivals(0);
    LoadWithScheme();
    Drive("autopilot ace\nuntil race racing\nwait 20");
    EXPECT_GT(Player().CurrentTravelled(), 0.4f);
    EXPECT_GT(Player().NormalizedSpeed(), 0.85f);
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ControlSchemeTest, testing::ValuesIn(kControls),
                         [](const auto& p_info) { return std::string(p_info.param.name); });

using DeviceTest = RaceTest;

TEST_F(DeviceTest, OnAPcTheLastDeviceUsedIsCurrentAndEachCanPause) {
    StartRace();
    Drive("pad connect\nkey Up");
    // The pad is plugged in, but the key came last, so the keyboard counts as the current device.
    // The size of the action map tells the two apart: 7 actions for the keyboard and 4 for the
    // gamepad.
    EXPECT_FALSE(GamepadListener::HasGamepadConnected());
    EXPECT_EQ(GPPCInputMappingProvider::GetInputMap()->Actions.size(), 7u);

    Drive("pad a down\npad lefty -1\nwait 1");
    EXPECT_TRUE(GamepadListener::HasGamepadConnected());
    EXPECT_EQ(GPPCInputMappingProvider::GetInputMap()->Actions.size(), 4u);
    EXPECT_TRUE(Player().IsAccelerating()) << "pulling the stick back must not lift the throttle";

    // The pad is let go first, so that a control still held does not blur which device is in use.
    // The Space that switches to the keyboard must also fire the nitro instead of being used up by
    // the switch.
    Drive("pad a up\npad lefty 0\nkey Space");
    EXPECT_TRUE(Player().IsNitroOn()) << "the key that takes over counts itself";
    Drive("wait 0.5\npad start\nwait 0.5");
    EXPECT_TRUE(TimeManager::isPaused());
    EXPECT_EQ(GxApplication::Instance()->Input()->GetVerticalAxis(), 0.0f);
}

class PhoneTest : public RaceTest {
protected:
    PhoneTest() { Settings().device = Device::Phone; }
};

TEST_F(PhoneTest, TiltIsProportionalBeyondItsDeadZone) {
    LoadRace();
    InputHandler& input = *GxApplication::Instance()->Input();
    input.EnableInputType(Tilt1);
    // An x of 0.069 lies inside the dead zone and gives nothing, 0.235 gives half, and a strong
    // tilt stops at -1. In the last case y is turned round, and the same 0.235 steers the other
    // way.
    const std::pair<engine::Vec3, float> cases[] = {{{0.069f, -1.0f, 0.0f}, 0.0f},
                                                    {{0.235f, -1.0f, 0.0f}, 0.5f},
                                                    {{-1.0f, -0.1f, 0.0f}, -1.0f},
                                                    {{0.235f, 1.0f, 0.0f}, -0.5f}};
    for (const auto& [gravity, steering] : cases) {
        engine::InputFeed::SetAcceleration(gravity);
        // The new acceleration reaches the axis when the game takes its next step.
        Step();
        EXPECT_NEAR(input.GetHorizontalAxis(), steering, 0.001f) << gravity.x;
    }
}

TEST_F(PhoneTest, TheControllerSchemeReturnsWithTheGamepad) {
    const auto schemeAfterLoad = [this](std::string_view p_line) {
        Drive(p_line);
        LoadingManager::LoadMainMenu();
        // The short wait lets the load get going. From the second call on the menu is already
        // open, and the condition could otherwise be met by the old scene.
        Drive("wait 0.1\nuntil scene main_menu\nwait 2");
        // The view may be hidden in the menu, so inactive objects are searched too.
        EXPECT_TRUE(engine::FindInScenes<InputSelectionView>(engine::Search::IncludeInactive));
        return UserProfilePersistence::Instance().GetInputType();
    };
    Launch();
    Drive("wait 3");
    UserProfilePersistence::Instance().SetInputType(Controller);
    EXPECT_EQ(schemeAfterLoad("pad connect"), Controller);
    // Losing the gamepad gives Classic1, but the choice of Controller is remembered: it returns
    // with the gamepad although nothing sets it again.
    EXPECT_EQ(schemeAfterLoad("pad disconnect"), Classic1);
    EXPECT_EQ(schemeAfterLoad("pad connect"), Controller);
}

}  // namespace
}  // namespace velmora
