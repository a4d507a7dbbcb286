/*
 * Walks through the options with scripted clicks, keys and pad events and checks the settings they
 * leave behind. Profile gives the live profile, while StoredProfile reads back what has been
 * saved, so a test can tell a setting that merely changed from one that would survive a restart.
 * The derived fixtures set the device first, because it decides which control schemes are on
 * offer.
 */
#include "engine/platform/Preferences.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/EInputType.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/MenuTest.h"

namespace velmora {
namespace {

class SettingsTest : public MenuTest {
protected:
    void OpenOptions() {
        OpenMainMenu();
        Drive("click \"Options\"\nwait 0.5");
    }

    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }

    /// The profile that a restart would find.
    std::shared_ptr<UserProfile> StoredProfile() {
        // Time for a pending save to be written. Forget then drops the preferences held in memory,
        // so that the text below comes from storage; without it the test could pass on a value
        // that was never saved.
        StepSeconds(1.0f);
        engine::Preferences::Forget();
        return UserProfile::Deserialize(engine::Preferences::GetString("user_profile"));
    }
};

class PhoneSettingsTest : public SettingsTest {
protected:
    PhoneSettingsTest() { Settings().device = engine::Device::Phone; }
};

class TvSettingsTest : public SettingsTest {
protected:
    TvSettingsTest() { Settings().device = engine::Device::Tv; }
};

TEST_F(SettingsTest, SwitchesAndUnitsAreStoredOnLeaving) {
    OpenOptions();
    Press("Return Down Return Down Return Up Right Return Left Return Escape Escape");
    const std::shared_ptr<UserProfile> stored = StoredProfile();
    // Any switch still on would make this true, so all three have to be stored as off.
    EXPECT_FALSE(stored->MusicOn || stored->SFXOn || stored->SpeechOn);
    EXPECT_EQ(stored->FavoriteSpeedUnit, SpeedConverterUtils::SpeedUnit::KilometersPerHour);
    // The last Escape ends on the main menu, with the focus on the button that opened the options.
    EXPECT_EQ(Focus(), "options_button");
}

TEST_F(SettingsTest, SwitchesShowWhatIsStoredAndOnlyWhatIsUnlocked) {
    Launch();
    // The profile has to exist before it is changed, and the changes have to be made before the
    // options open and read them.
    Drive("wait 2");
    Profile().MusicOn = false;
    Profile().ClassicTuneUnlockable.Unlocked = true;
    OpenOptions();
    EXPECT_TRUE(Find("music/body/track/off_face").IsActiveInHierarchy());
    // Showing a switch in its stored position must not count as a click that flips it back.
    EXPECT_FALSE(Profile().MusicOn);
    EXPECT_FALSE(Shows("Retro camera"));
    EXPECT_FALSE(Shows("Privacy policy")) << "it has no address";
    Drive("click \"Classic tune\"");
    EXPECT_TRUE(Profile().ClassicTuneOn);
}

TEST_F(SettingsTest, OnlyAChangedLanguageLeadsBackByTheTitle) {
    OpenOptions();
    // The language goes to German and back to English, so on leaving nothing has changed and the
    // options return directly. The next script depends on that when it clicks "Language" again.
    Drive("click \"Language\"\nwait 0.5\nclick \"Deutsch\"\nuntil text \"Sprache\" 1\nclick \"English\"");
    Press("Escape");
    Drive("click \"Language\"\nwait 0.5\nclick \"Italiano\"\nkey Escape\nuntil scene title\nwait 1");
    EXPECT_EQ(TextLocalization::CurrentLanguage(), "it");
    EXPECT_EQ(StoredProfile()->SelectedLanguage, "it");
}

TEST_F(SettingsTest, ErasingProgressNeedsAYes) {
    OpenOptions();
    Profile().TotalRaceCount = 9;
    // Return confirms the answer that has the focus, which is the one that keeps the progress.
    Drive("click \"Erase progress\"\nwait 1\nkey Return\nwait 1");
    EXPECT_EQ(Profile().TotalRaceCount, 9);
    Drive("click \"Erase progress\"\nwait 1\nclick \"Yes\"\nuntil scene title");
    EXPECT_EQ(StoredProfile()->TotalRaceCount, 0);
}

TEST_F(PhoneSettingsTest, OffersTouchSchemesButNoAbsentGamepad) {
    OpenOptions();
    Drive("click \"Controls\"\nwait 0.5\nclick \"Gamepad\"");
    // Choosing the gamepad while none is connected leaves the scheme as it was.
    EXPECT_EQ(Profile().InputType, EInputType::Classic1);
    // The search includes inactive objects, so the remote's scheme must not exist on a phone, not
    // even hidden.
    EXPECT_FALSE(engine::FindObject("remote_classic", engine::Search::IncludeInactive));
    Drive("click \"schemes/classic_2\"\nclick \"Back\"\nwait 0.5\nclick \"Back\"");
    EXPECT_EQ(StoredProfile()->InputType, EInputType::Classic2);
}

TEST_F(PhoneSettingsTest, TheOpenControlsScreenFollowsAGamepadThatComesAndGoes) {
    OpenOptions();
    // The pad is connected while the screen is already open, which therefore has to react to the
    // event and not just look once on opening.
    Drive("click \"Controls\"\nwait 0.5\npad connect\nwait 0.1");
    EXPECT_FALSE(Find("pad_missing").IsActiveInHierarchy());
    Drive("click \"schemes/controller\"");
    EXPECT_EQ(Profile().InputType, EInputType::Controller);
    Drive("pad disconnect\nwait 0.1");
    EXPECT_TRUE(Find("pad_missing").IsActiveInHierarchy());
}

TEST_F(PhoneSettingsTest, AConnectedGamepadIsOfferedAndBecomesTheScheme) {
    OpenOptions();
    Drive("pad connect\nclick \"Controls\"\nwait 0.5\nclick \"Use gamepad\"\nwait 1\nclick \"Yes\"");
    Drive("until text \"Connecting\" 2\nuntil text \"All set\" 3");
    EXPECT_FALSE(Shows("Connecting"));
    EXPECT_EQ(Profile().InputType, EInputType::Controller);
}

TEST_F(TvSettingsTest, TheRemoteAloneReachesAndChoosesItsSchemes) {
    OpenMainMenu();
    Press("Down Right Right Return Right Down Down Return");
    EXPECT_FALSE(engine::FindObject("schemes/tilt_1", engine::Search::IncludeInactive));
    Press("Right Return");
    // Either remote scheme is accepted, as long as the stored one matches the focused button, so
    // the test does not depend on their order on the screen.
    EXPECT_EQ(Profile().InputType, Focus() == "remote_classic" ? EInputType::AndroidRemoteClassic1
                                                               : EInputType::AndroidRemoteAutoAccelerate1);
}

}  // namespace
}  // namespace velmora
