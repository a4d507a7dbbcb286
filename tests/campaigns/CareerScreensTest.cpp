/*
 * Checks the career's menu screens, the strategy cards and the results page by pressing keys,
 * calling the views and reading canvas objects by path. OpenChapter sets the game mode and the
 * chapter before it changes the UI state. Progress is prepared by writing results into the live
 * profile with Finish, while ComeBackFrom sets the static data that a race leaves behind. The end
 * of a chapter depends on both, so its test combines the two. One test runs a whole race to reach
 * the results.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "campaigns/driver/DriverGameModes.h"
#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "campaigns/driver/championship/MarvekChampionshipSaveData.h"
#include "campaigns/driver/screens/CareerScreens.h"
#include "campaigns/driver/screens/DriverRaceStrip.h"
#include "campaigns/driver/screens/MarvekCareerTrackSelectionView.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/GameItems.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "road/sky/EnvironmentManager.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

// Chapters are counted from 0 here, so this is the fifth.
constexpr int kLastChapter = 4;
// The local height expected of the strategy screen's car while it is hidden.
constexpr float kHiddenHeight = 10000.0f;

class CareerScreensTest : public MenuTest {
protected:
    static MarvekCareerSaveData& Saved() {
        // This is the profile's own save data and not a copy, so what a test writes here is what
        // the game reads.
        return *UserProfilePersistence::Instance().GetUserProfile()->MarvekCareerSaveData;
    }
    static const std::vector<std::shared_ptr<RaceTimelineEvent>>& Races(int p_chapter) {
        return CareerScreens::Chapter(p_chapter).GetAllRacesEvent();
    }
    static void Finish(const RaceTimelineEvent& p_race, int p_position) {
        // The time of 100 and the zero coins are fillers, since the tests in this class depend on
        // the place alone.
        Saved().SetRaceData(p_race.RaceName, p_position, 100.0, 0);
    }

    /// Opens a chapter's races in the main menu, as its season button does.
    void OpenChapter(int p_chapter) {
        OpenMainMenu();
        // Mode and chapter are set before the state changes, so the track selection opens with
        // both in place. The wait after it lets the change of screen settle before a test looks
        // things up.
        StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
        CareerScreens::Career().CurrentChapter = static_cast<CareerChapterNumber>(p_chapter);
        UIStateManager::ChangeState("MARVEK_CAREER_TRACK_SELECTION");
        Drive("wait 0.6");
    }
    static MarvekCareerTrackSelectionView& Tracks() {
        return *Find("marvek_tracks").Get<MarvekCareerTrackSelectionView>();
    }
    static bool IsShown(std::string_view p_path) { return Find(p_path).IsActiveInHierarchy(); }

    /// As if the strategy screen had just started this race of the chapter.
    static void ComeBackFrom(int p_chapter, int p_race) {
        // Only the static data of the last race is set. The result is saved separately with
        // Finish, so a test can pair the same race with different places. An index outside the
        // chapter makes at() throw.
        CareerScreens::Career().CurrentChapter = static_cast<CareerChapterNumber>(p_chapter);
        StaticData::Marvek::LastPlayedRaceEvent = Races(p_chapter).at(static_cast<std::size_t>(p_race));
        StaticData::Marvek::LastEventPlayedIndex = p_race;
    }
};

TEST_F(CareerScreensTest, LastChaptersEndRunsAgainUntilTheEndingIsEarned) {
    OpenMainMenu();
    StaticData::SetGameModeData(std::make_shared<MarvekCareerGameModeData>());
    const int lastRace = static_cast<int>(Races(kLastChapter).size()) - 1;
    ComeBackFrom(kLastChapter, lastRace);

    Finish(*Races(kLastChapter).back(), 5);
    ASSERT_TRUE(CareerScreens::IsChapterEndDue()) << "a first top-five finish ends the chapter";
    // Running the end once matters for the checks that follow: the same fifth place is due before
    // it and no longer due after it.
    CareerScreens::StartChapterEnd();
    Drive("wait 0.6\nkey Return\nwait 0.6");
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "MARVEK_CAREER_SEASON_SELECTION") << "fifth is not enough to end it";

    // The race is set up as just played once more, with the fifth place still saved. The only
    // difference from the first check is that the chapter's end has been shown.
    ComeBackFrom(kLastChapter, lastRace);
    EXPECT_FALSE(CareerScreens::IsChapterEndDue()) << "a fifth place again";
    // Third place makes the end due again although it has already run once, because the credits
    // have not been seen. Setting HasSeenMarvekCredits then turns the answer back to false.
    Finish(*Races(kLastChapter).back(), 3);
    EXPECT_TRUE(CareerScreens::IsChapterEndDue()) << "the ending is due and was never seen";
    Saved().HasSeenMarvekCredits = true;
    EXPECT_FALSE(CareerScreens::IsChapterEndDue()) << "once seen, the ending waits behind its button";

    // The counterpart in an earlier chapter: a third place in its last race, with that race marked
    // as played, must not bring the end back.
    ComeBackFrom(2, static_cast<int>(Races(2).size()) - 1);
    Finish(*Races(2).back(), 3);
    Saved().SetIsLastChapterRacePlayed(2, true);
    EXPECT_FALSE(CareerScreens::IsChapterEndDue()) << "other chapters end once";
}

TEST_F(CareerScreensTest, StrategyCardsStoreAChampionshipAsPlayedAtOnce) {
    OpenMainMenu();
    const auto mode = std::make_shared<MarvekChampionshipGameModeData>();
    mode->SetDifficulty(ChampionshipDifficulty::Easy);
    StaticData::SetGameModeData(mode);
    MarvekChampionshipSaveData& season = *MarvekChampionshipSaveData::Current();
    season.CurrentChampionshipDifficulty = ChampionshipDifficulty::Easy;
    const auto& teams = MarvekReferences::Instance()->ChampionshipPilotDataList->GetOrderedMarvekCarModelTeam();
    // The pilot and the first race below are read from the season, so it has to be started before
    // them.
    season.StartSeason(MarvekChampionshipSaveData::MakePlayerPilot(teams.front(), 0));
    StaticData::Marvek::SelectedMarvekPilot = season.GetMarvekChampionshipPlayerData();
    StaticData::SetRace(GameItemContainer::Instance().GetRaceById(season.RaceDataList.front()->ItemId));
    UIStateManager::ChangeState("MARVEK_STRATEGY_CARD_SELECTION");
    // The file is read a tenth of a second after the confirmation, long before a race could end,
    // so the flag must have been written when the card was taken.
    Drive("wait 1\nkey Return\nwait 0.1");

    const auto preferences =
        nlohmann::json::parse(engine::ReadFile(engine::Platform::DataFolder() / "preferences.json").value());
    // The preferences hold the profile as a string that is itself JSON, hence the second parse.
    const auto stored = nlohmann::json::parse(preferences["user_profile"].get<std::string>());
    EXPECT_TRUE(stored["MarvekChampionshipSaveData"]["HasPlayed"]) << "a game closed during the race must know it";
}

TEST_F(CareerScreensTest, LeavingTheCardsAtOnceLeavesTheirCarHidden) {
    OpenChapter(0);
    // A tenth of a second is enough to reach the cards but leaves them little time to set up their
    // car. The full second after Escape gives any late step the chance to bring the car back
    // before its height is read.
    Drive("key Return\nwait 0.1");
    ASSERT_EQ(UIStateManager::GetTopActiveState(), "MARVEK_STRATEGY_CARD_SELECTION");
    Drive("key Escape\nwait 1");
    ASSERT_EQ(UIStateManager::GetTopActiveState(), "MARVEK_CAREER_TRACK_SELECTION");
    EXPECT_EQ(Find("marvek_strategy/stage/content/car/studio/turntable/holder/car_parent").LocalPosition().y,
              kHiddenHeight)
        << "the car would come back over the next screen";
}

TEST_F(CareerScreensTest, ConfirmingALockedRaceKeepsTheScreenWhole) {
    OpenChapter(0);
    // Right moves from the first race to the second, which is locked because no result has been
    // saved. The confirmation must neither change the state nor hide what the screen already
    // shows.
    Press("Right Return");
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "MARVEK_CAREER_TRACK_SELECTION");
    EXPECT_TRUE(IsShown("marvek_tracks/stage/panel/chart/track")) << "the outline";
    EXPECT_TRUE(IsShown("marvek_tracks_sky")) << "the race's sky";
    // Up leads from the strip to the progress button, which shows that the screen still takes
    // input after the refusal.
    Press("Up Return");
    EXPECT_EQ(UIStateManager::GetTopActiveState(), "MARVEK_CAREER_CHAPTER_PROGRESSION") << "the progress button";
}

TEST_F(CareerScreensTest, TheStripSpansItsViewOnEveryShapeOfScreen) {
    // The sizes are 4:3, 16:9 and 21:9. Each is set before the chapter is opened, so the strip is
    // laid out for that shape.
    for (const auto& [width, height] : {std::pair(1920, 1440), std::pair(1920, 1080), std::pair(2520, 1080)}) {
        engine::Screen::Resize(width, height);
        OpenChapter(0);
        const engine::Object& strip = Find("marvek_tracks/stage/viewport/strip");
        std::vector<engine::Rect> buttons;
        for (const engine::Handle<engine::Object>& button : strip.Children()) {
            // Inactive children are left out, because the first and last entries are taken below
            // as the ends of the visible row.
            if (button->IsActiveSelf()) {
                buttons.push_back(button->Get<engine::Box>()->ScreenArea());
            }
        }
        const engine::Rect view = Find("marvek_tracks/stage/viewport").Get<engine::Box>()->ScreenArea();
        // The padding can only be measured if the row fits its view. Otherwise the last button
        // would lie beyond the edge and the checks below would say nothing useful.
        ASSERT_LE(buttons.size() * static_cast<std::size_t>(kDriverRaceStrip.ButtonSize),
                  static_cast<std::size_t>(view.width))
            << "the chapter's buttons all fit at " << width << "x" << height;
        // The row keeps its padding of 32 units at either end; a pixel is a unit at these sizes.
        EXPECT_NEAR(buttons.front().x - view.x, 32.0f, 4.0f) << width << "x" << height;
        EXPECT_NEAR(view.Max().x - buttons.back().Max().x, 32.0f, 4.0f) << width << "x" << height;
    }
}

TEST_F(CareerScreensTest, MarkRowsThatARaceDoesNotUseAreHidden) {
    OpenChapter(0);
    // Fewer than four marks leave the fourth row spare, and that is the row examined here.
    ASSERT_LT(Races(0).front()->PradellsMarkEvents.size(), 4u) << "the fixture needs a race with a spare row";
    // Both parts are switched on by hand, so that finding them hidden proves that selecting the
    // race hid them, whatever state the scene started in.
    Find("marvek_tracks/stage/briefing/race/marks/mark_4/text").SetActive(true);
    Find("marvek_tracks/stage/briefing/race/marks/mark_4/check").SetActive(true);
    Tracks().OnStripButtonClick(0);
    EXPECT_FALSE(IsShown("marvek_tracks/stage/briefing/race/marks/mark_4/text"));
    EXPECT_FALSE(IsShown("marvek_tracks/stage/briefing/race/marks/mark_4/check"));
}

TEST_F(CareerScreensTest, RaceSkyArrivingAfterTheSelectionMovedOnIsDropped) {
    // The game is launched before the results are written, since Finish needs a loaded profile.
    Launch();
    // With the first two races won, index 2 is open and index 3 is still locked, which gives the
    // pair that is clicked below.
    Finish(*Races(0).at(0), 1);
    Finish(*Races(0).at(1), 1);
    OpenChapter(0);
    const EnvironmentManager& sky = *Find("marvek_tracks_sky/environment").Get<EnvironmentManager>();
    Tracks().OnStripButtonClick(0);
    Drive("wait 0.5");
    // Holding the clip by shared pointer keeps it alive, so a later clip cannot take its address
    // and pass for it in the comparisons.
    const std::shared_ptr<engine::AnimationClip> first = sky.GetAnimation();
    ASSERT_TRUE(first);

    // No frame runs between the two clicks, so the sky of race 2 cannot have been applied before
    // race 3 is selected. When it does arrive, it must be dropped.
    Tracks().OnStripButtonClick(2);
    Tracks().OnStripButtonClick(3);
    Drive("wait 0.5");
    EXPECT_EQ(sky.GetAnimation(), first) << "a locked race was selected before the sky of the open one came";

    // The same late arrival, this time with the screen left instead of another race selected.
    Tracks().OnStripButtonClick(2);
    Tracks().OnBackButtonClick();
    Drive("wait 0.5");
    EXPECT_EQ(sky.GetAnimation(), first) << "the screen was left before the sky came";
}

TEST_F(CareerScreensTest, CircuitWithoutAPennantShowsNone) {
    // The content is replaced before the menu opens. The empty list leaves each circuit without an
    // entry, so the title and the strip button both have no flag to show.
    WriteContent("data/driver/extra_track_data.yaml", "type: MarvekExtraTrackData\nraces_extra_components: []\n");
    OpenChapter(0);
    EXPECT_FALSE(IsShown("marvek_tracks/stage/briefing/heading/flag"));
    EXPECT_FALSE(IsShown("marvek_tracks/stage/viewport/strip/button_1/body/race/open/flag"));
    EXPECT_FALSE(TakeErrors().empty()) << "the missing entry is reported";
}

TEST_F(CareerScreensTest, CareerResultsTimeThePlayerAloneAndOfferNoShare) {
    Launch();
    Drive("race chapter1_jacarepagua\nautopilot ace\nuntil race results 400\nautopilot off\nwait 1");
    // The place is read from the game and not assumed, so the checks below hold wherever the
    // autopilot finishes.
    const int place = State()["race"]["position"];
    const std::string results = "InGameUI/MarvekCareerResults/";
    for (int row = 1; row <= 20; ++row) {
        const engine::Object& time = Find(fmt::format("{}ranking/viewport/rows/row_{}/time", results, row));
        // A row counts as timed when its text has the seconds mark and no dashes, so a dashed
        // placeholder is not taken for a time.
        const bool hasTime = engine::Contains(time.Get<engine::Text>()->GetText(), "''") &&
                             !engine::Contains(time.Get<engine::Text>()->GetText(), "--");
        EXPECT_EQ(hasTime, row == place) << "row " << row << " of a player placed " << place;
        EXPECT_EQ(Find(fmt::format("{}ranking/viewport/rows/row_{}/highlight", results, row)).IsActiveSelf(),
                  row == place);
    }
    // Each driver of the race is ranked once, and the first three stand on the podium, dressed, over their names.
    std::set<std::string> drivers;
    for (int row = 1; row <= 20; ++row) {
        drivers.insert(
            Find(fmt::format("{}ranking/viewport/rows/row_{}/driver", results, row)).Get<engine::Text>()->GetText());
    }
    // A set drops repeats, so 20 names from 20 rows mean that no driver appears twice.
    EXPECT_EQ(drivers.size(), 20u) << "no driver dropped or shown twice";
    const std::string podium = results + "page_one/badges/podium_cars/";
    for (int place = 1; place <= 3; ++place) {
        const char* step = std::array{"first", "second", "third"}.at(static_cast<std::size_t>(place - 1));
        const engine::Object& stand = Find(podium + "studio/" + step);
        // Exactly one car must stand on each step. The check comes first because Child(0) is read
        // right after it.
        ASSERT_EQ(stand.ChildCount(), 1) << step;
        EXPECT_TRUE(stand.Child(0).Find("root/sub_root/helmet_pivot")->IsActiveSelf()) << "a pilot sits in it";
        EXPECT_EQ(
            Find(podium + "frame/names/" + step).Get<engine::Text>()->GetText(),
            Find(fmt::format("{}ranking/viewport/rows/row_{}/driver", results, place)).Get<engine::Text>()->GetText())
            << step;
    }
    const char* badges[] = {"first", "second", "third", "other", "dry"};
    for (int badge = 0; badge < 5; ++badge) {
        // The place picks the badge: first to third give 0 to 2, and anything lower is capped at
        // 3, so seventh gives "other". The last index, "dry", is never reached, so that badge must
        // stay hidden after a finished race.
        EXPECT_EQ(IsShown(results + "page_one/badges/" + badges[badge]), badge == std::min(place - 1, 3))
            << badges[badge];
    }
    EXPECT_FALSE(Shows("Share") || Shows("SHARE")) << "there is no share sheet to hand a picture to";

    Press("Return");
    EXPECT_EQ(Focus(), "leave");
    Press("Escape");
    EXPECT_EQ(Focus(), "next") << "back on the first page";
    // Return goes to the second page again, two steps left reach its back button, and the last
    // Return presses it.
    Press("Return Left Left Return");
    EXPECT_EQ(Focus(), "next") << "by its back button";

    const engine::ScrollView& list = *Find(results + "ranking/viewport").Get<engine::ScrollView>();
    // A vertical position of 1 is the top of the list, so pushing the stick up there must change
    // nothing and the up arrow stays hidden.
    Drive("pad connect\npad dpup\npad righty 1\nwait 0.5");
    EXPECT_EQ(list.VerticalPosition(), 1.0f) << "held up at the top, the list stays there";
    EXPECT_FALSE(IsShown(results + "ranking/up"));
    Drive("pad righty -1\nwait 1\npad righty 0");
    // One second of the stick held down moves the list from 1.0 to about 0.5. The tolerance allows
    // for the frames at either end, and in the middle both arrows must show.
    EXPECT_NEAR(list.VerticalPosition(), 0.5f, 0.05f) << "half the list a second";
    EXPECT_TRUE(IsShown(results + "ranking/up"));
    EXPECT_TRUE(IsShown(results + "ranking/down"));
}

TEST_F(CareerScreensTest, EveryCareerScreensWordsFitInEveryLanguage) {
    OpenChapter(0);
    Press("Return");  // the first race's pilot, for the strategy cards
    std::vector<std::string> states = {"MARVEK_PRADELL_MODE_SELECTION",
                                       "MARVEK_INTRO_POPUP",
                                       "MARVEK_INTRO_POPUP_PAGE_TWO",
                                       "MARVEK_INTRO_POPUP_PAGE_THREE",
                                       "MARVEK_TOVAN_POPUP",
                                       "MARVEK_CAREER_SEASON_SELECTION",
                                       "MARVEK_CAREER_TRACK_SELECTION",
                                       "MARVEK_CAREER_CHAPTER_PROGRESSION",
                                       "MARVEK_STRATEGY_CARD_SELECTION"};
    // Each of the six splashes adds two states, its own and its preview, so 12 join the nine
    // above.
    for (int splash = 0; splash < 6; ++splash) {
        states.push_back(CareerScreens::SplashState(splash));
        states.push_back(CareerScreens::SplashPreviewState(splash));
    }
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        // The language is chosen before the states are entered, so that each screen is filled with
        // its words.
        TextLocalization::SelectLanguage(language);
        for (const std::string& state : states) {
            // Some of these states are popups, and one left open would lie over the next screen
            // and be measured with it.
            UIStateManager::HidePopup();
            UIStateManager::ChangeState(state);
            StepSeconds(0.4f);
            EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty()) << state << " in " << language;
            EXPECT_FALSE(Shows("*")) << "a text is missing on " << state << " in " << language;
        }
    }
}

}  // namespace
}  // namespace velmora
