/*
 * Plays the whole career in one test by sending scripted input through Drive and reading the
 * game's state back as JSON. After the menus, each race is run and its results are left, then the
 * screens in between are confirmed until the next race is selectable, and the last race leads to
 * the ending. Each helper starts from the screen where the previous one stopped, so their order
 * matters. Places and screens seen are gathered along the way and judged at the end.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "campaigns/driver/MarvekReferences.h"
#include "campaigns/driver/career/MarvekCareerSaveData.h"
#include "campaigns/driver/career/MarvekCareerTimeline.h"
#include "core/flow/LoadingManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "progression/StaticData.h"
#include "progression/items/GameItems.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

/// Plays the career as a person would, from a first launch: it looks at the screen and acts through one device alone,
/// the keyboard for the first chapters and a gamepad from the fourth on.
class WholeCareer : public GameTest {
protected:
    static constexpr int kFirstChapterOnThePad = 4;

    // The wait after each press gives the interface time to react before the next input or
    // reading.
    void Confirm() { Drive(m_onThePad ? "pad a\nwait 0.6" : "key Return\nwait 0.6"); }
    // Takes the name of the same action on both devices and sends only the one that belongs to the
    // device in use.
    void Press(std::string_view p_key, std::string_view p_button) {
        Drive(fmt::format("{} {}\nwait 0.6", m_onThePad ? "pad" : "key", m_onThePad ? p_button : p_key));
    }

    // The last entry is the screen on top. The empty case is handled first because back() on an
    // empty array is undefined.
    static std::string TopState(const nlohmann::ordered_json& p_state) {
        return p_state["ui_states"].empty() ? std::string() : p_state["ui_states"].back().get<std::string>();
    }

    void TakeThePad() {
        // Never set back, so every later Confirm and Press goes through the pad.
        m_onThePad = true;
        Drive("pad connect\nwait 0.5");
    }

    /// From the title to the first chapter's races, with the intro pages of a first visit on the way.
    void OpenTheCareer() {
        Drive("wait 3");
        Confirm();
        Drive("until scene main_menu\nwait 1");
        Press("Right", "dpright");
        Press("Right", "dpright");
        Confirm();
        Drive("until text \"Marvek Pradell\" 3");
        Confirm();
        for (int page = 0; page < 3; ++page) {
            // Compares only the prefix, so whatever follows it in the state's name does not
            // matter. A failed ASSERT returns from this helper alone, not from the test that
            // called it.
            ASSERT_TRUE(TopState(State()).starts_with("MARVEK_INTRO_POPUP")) << State().dump();
            Confirm();
        }
        Confirm();
        Drive("until text \"Chapter 1\" 3\nwait 0.5");
        Confirm();
        ASSERT_EQ(TopState(State()), "MARVEK_CAREER_TRACK_SELECTION") << State().dump();
    }

    /// The selected race, through its strategy cards, its race and its results, back to the menus.
    void RaceTheSelectedRace() {
        Drive("wait 0.6");
        Confirm();
        ASSERT_EQ(TopState(State()), "MARVEK_STRATEGY_CARD_SELECTION") << State().dump();
        // Read before the confirmation that starts loading, because the id is also the name of the
        // scene to wait for.
        const std::string raceId = StaticData::GetRace()->ItemId;
        Drive("wait 0.6");
        Confirm();
        // The autopilot is switched off once the results are up, so that it no longer drives while
        // the menus are operated.
        Drive(fmt::format("until scene {} 10\nautopilot ace\nuntil race results 400\nautopilot off\nwait 1", raceId));
        const nlohmann::ordered_json results = State();
        // The place is taken from the state captured on the results screen, before the
        // confirmations below leave it.
        m_places.push_back(results["race"]["position"]);
        EXPECT_EQ(results["focus"], "InGameUI/MarvekCareerResults/page_one/next") << raceId;
        Confirm();
        EXPECT_EQ(State()["focus"], "InGameUI/MarvekCareerResults/page_two/leave") << raceId;
        Confirm();
        Drive("until scene main_menu 10\nwait 1");
    }

    /// Through the splashes and the chapter's end that the race brought, to the next race's screen.
    void GoOnToTheNextRace() {
        // The number of screens between two races varies, so the loop confirms whatever is on top
        // until the race selection appears or loading begins. The limit of eight turns a screen
        // that never closes into a failure instead of an endless loop.
        for (int screens = 0; screens < 8; ++screens) {
            const std::string top = TopState(State());
            // Recorded before the exit check, so the screen that ends the loop is included too.
            m_statesSeen.insert(top);
            if (top == "MARVEK_CAREER_TRACK_SELECTION" || LoadingManager::IsLoading()) {
                return;
            }
            EXPECT_FALSE(engine::CanvasProbe::ShowsText("Strategy")) << "the races' screen stays beneath " << top;
            Confirm();
            if (top == "MARVEK_CAREER_SEASON_SELECTION") {
                Drive("wait 0.5");
            }
        }
        FAIL() << "stuck at " << State().dump();
    }

    /// Through the last chapter's end to the ending, its credits, and back to the seasons.
    void WatchTheEnding() {
        // Stops confirming as soon as loading begins, so that no stray press reaches the ending.
        // The wait for the ending's scene then follows.
        for (int screens = 0; screens < 8 && !LoadingManager::IsLoading(); ++screens) {
            m_statesSeen.insert(TopState(State()));
            Confirm();
        }
        Drive("until scene ending_marvek_career 20\nuntil text \"Made by\" 90");
        Press("Escape", "b");
        Press("Escape", "b");
        Drive("until scene main_menu 20\nwait 1.5");
    }

    bool m_onThePad = false;
    // One finishing place for each race, in the order they were run.
    std::vector<int> m_places;
    std::set<std::string> m_statesSeen;
};

TEST_F(WholeCareer, AnAcePlaysTheCareerFromAFirstLaunchToItsEnding) {
    Launch();
    OpenTheCareer();
    const auto& chapters = MarvekReferences::Instance()->CarrerTimelines;
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        // The index counts from zero and the constant from one, so the pad takes over at index 3,
        // before that chapter's first race.
        if (chapter + 1 == kFirstChapterOnThePad) {
            TakeThePad();
        }
        for (const auto& race : chapters.at(chapter)->GetAllRacesEvent()) {
            // Adds the race's name to failures reported inside the helpers, which are shared by
            // all races.
            SCOPED_TRACE(race->RaceName);
            // The test never picks a race itself: the game must have moved its selection on to the
            // next one in the timeline.
            ASSERT_EQ(StaticData::GetRace()->ItemId, race->RaceName) << "the open race is not the one selected";
            RaceTheSelectedRace();
            EXPECT_TRUE(MarvekCareerSaveData::IsRaceUnlocked(race->RaceName));
            // False only for the last race of the last chapter, where no further race follows and
            // WatchTheEnding takes over from the results.
            if (race != chapters.at(chapter)->GetAllRacesEvent().back() || chapter + 1 < chapters.size()) {
                GoOnToTheNextRace();
            }
        }
        EXPECT_GT(MarvekCareerSaveData::GetAllPradellsMarks(static_cast<int>(chapter)), 0) << "chapter " << chapter + 1;
    }
    WatchTheEnding();
    EXPECT_EQ(TopState(State()), "MARVEK_CAREER_SEASON_SELECTION");
    EXPECT_TRUE(engine::FindObject("marvek_seasons/stage/credits_button", engine::Search::IncludeInactive)
                    ->IsActiveInHierarchy())
        << "the ending can be watched again";
    EXPECT_THAT(m_places, ::testing::Each(::testing::Le(3)));
    // Other screens may have appeared as well; these four are the ones that must have been met on
    // the way.
    EXPECT_THAT(m_statesSeen,
                ::testing::IsSupersetOf({"MARVEK_PRADELL_SPLASH_1", "MARVEK_PRADELL_SPLASH_5",
                                         "MARVEK_PRADELL_SPLASH_6", "MARVEK_CAREER_CHAPTER_PROGRESSION"}));
}

}  // namespace
}  // namespace velmora
