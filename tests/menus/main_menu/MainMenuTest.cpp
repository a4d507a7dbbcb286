/*
 * Walks the main menu, its quit popup and the campaign chooser by keys, and reads the result from
 * the focused control, the top UI state and StaticData. Content and campaign offers are changed
 * before OpenMainMenu, so that the menu is built with them. StaticData outlives the menu's scene,
 * which is how the chooser finds its place again after a race. Two tests measure instead: one
 * looks for texts that overflow in each language, the other resizes the window.
 */
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/ScrollView.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "menus/main_menu/CampaignSelectionView.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/modes/GameMode.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"
#include "ui/screens/UIStates.h"

namespace velmora {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, QuittingNeedsItsOwnButton) {
    OpenMainMenu();
    // Right moves to the challenges tile, the first Escape opens the popup and the second closes
    // it.
    Press("Right Escape Escape");
    EXPECT_EQ(Focus(), "challenges_tile") << "the popup gives the focus back";
    // Return straight after Escape takes the popup's preselected answer, which must not be the one
    // that quits.
    Press("Escape Return");
    EXPECT_FALSE(engine::Platform::IsQuitRequested());
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "MAIN_MENU");
    Press("Escape Left");
    // The key is set down by hand and a single frame follows, so the quit request is read right
    // after the press.
    engine::InputFeed::SetKey(engine::Key::Return, true);
    Step();
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
}

TEST_F(MainMenuTest, OnceOfferedTheCampaignsWrapAndScroll) {
    const std::string scene = engine::ReadFile(SourceFolder() / "content/scenes/UI.yaml").value();
    // Turns each inline entry that ends in false to true, which offers the campaigns that the
    // scene holds back.
    WriteContent("scenes/UI.yaml", engine::ReplaceAll(scene, ": false}", ": true}"));
    OpenMainMenu();
    // Two steps right reach the campaigns tile and Return opens the chooser. Left from its first
    // entry then wraps round to lumbrae, and the strip has to scroll to show it.
    Press("Right Right Return Left");
    EXPECT_EQ(Focus(), "lumbrae");
    EXPECT_NEAR(Find("strip").Get<engine::Box>()->At().x, -425.0f, 1.0f);
    Press("Return");
    EXPECT_EQ(StaticData::SelectedGameMode(), GameModeType::Lumbrae);
    Press("Escape");
    EXPECT_EQ(StaticData::SelectedGameMode(), GameModeType::WorldTour);
    EXPECT_EQ(Focus(), "lumbrae") << "back from a campaign, the chooser keeps its place";
    Press("Escape");
    EXPECT_EQ(Focus(), "campaigns_tile");
}

TEST_F(MainMenuTest, TheChooserEntersACampaignOnlyThroughWhatTheCampaignOffers) {
    // The seasonal button's entry, taken over: the chooser knows no campaign beyond what is offered for a button.
    int entered = 0;
    // Enter only counts here, so the mode stays WorldTour and the chooser stays on top. A chooser
    // that entered campaigns by itself would change both.
    CampaignSelectionView::Offer(DLCTypeEnum::Lumbrae,
                                 {.HasPlayedFirstRace = [] { return true; }, .Enter = [&entered] { ++entered; }});
    OpenMainMenu();
    Press("Right Right Return Left");
    ASSERT_EQ(Focus(), "lumbrae");
    EXPECT_FALSE(Find("lumbrae/new_tag").IsActiveSelf()) << "a new profile has not raced the real campaign";
    EXPECT_TRUE(Find("pendrix/new_tag").IsActiveSelf());
    Press("Return");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(StaticData::SelectedGameMode(), GameModeType::WorldTour);
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "CAMPAIGN_SELECTION");
}

TEST_F(MainMenuTest, BackFromACampaignsRaceTheChooserStandsOnThatCampaign) {
    OpenMainMenu();
    Drive("click menus/main_menu/stage/tiles/campaigns_tile\nwait 0.6");
    Press("Right Right Return");
    ASSERT_EQ(StaticData::QuellinDLCCupSelected, "02_ostrel_cup");
    OpenMainMenu();  // the menu's scene anew, as a race's end loads it
    // The new scene knows nothing of the earlier focus, so the chooser has to find ostrel_dlc from
    // the cup still selected in StaticData.
    UIStateManager::ChangeState(UIStates::CampaignSelection);
    Drive("wait 0.5");
    EXPECT_EQ(Focus(), "ostrel_dlc");
    Press("Return");
    EXPECT_EQ(StaticData::QuellinDLCCupSelected, "02_ostrel_cup");
}

TEST_F(MainMenuTest, EveryScreensWordsFitInEveryLanguage) {
    OpenMainMenu();
    // The short wait lets the screen settle before its texts are measured. An asterisk marks a
    // text that has no translation.
    const auto expectFit = [this](std::string_view p_screen) {
        StepSeconds(0.3f);
        EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty())
            << p_screen << " in " << TextLocalization::CurrentLanguage();
        EXPECT_FALSE(Shows("*")) << "a text is missing on " << p_screen;
    };
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        TextLocalization::SelectLanguage(language);
        // The quit popup comes last, so that the one HidePopup below clears the view for the
        // settings panels.
        for (const char* state : {"WEEKLY_CHALLENGES", "WEEKLY_CHALLENGES_PRIZE", "MAIN_MENU", "MAIN_MENU_QUIT"}) {
            UIStateManager::ChangeState(state);
            expectFit(state);
        }
        UIStateManager::HidePopup();
        for (const char* panel : {"settings/options", "settings/language", "settings/units", "settings/controls"}) {
            // Panels are switched on directly and off again, so that each is measured without the
            // one before it.
            Find(panel).SetActive(true);
            expectFit(panel);
            Find(panel).SetActive(false);
        }
    }
}

TEST_F(MainMenuTest, TheChooserScrollsOnlyWhereTheWindowIsTooNarrowForItsCampaigns) {
    struct Case {
        int width, height;
        bool scrolls;
    };
    OpenMainMenu();
    for (const auto& [width, height, scrolls] :
         {Case{1024, 768, true}, Case{1280, 720, true}, Case{1680, 720, false}}) {
        engine::Screen::Resize(width, height);
        // Going back to the main menu makes the chooser open anew at the new size. The widths are
        // about 1.33, 1.78 and 2.33 times the height, and just the last has room for the whole
        // strip.
        UIStateManager::ChangeState(UIStates::MainMenu);
        Drive("wait 0.5");
        UIStateManager::ChangeState(UIStates::CampaignSelection);
        Drive("wait 0.5");
        EXPECT_FLOAT_EQ(StaticData::CameraAspectRatio, static_cast<float>(width) / static_cast<float>(height))
            << "the menus follow the window";
        EXPECT_EQ(Find("menus/campaigns/stage/viewport").Get<engine::ScrollView>()->IsEnabled(), scrolls)
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace velmora
