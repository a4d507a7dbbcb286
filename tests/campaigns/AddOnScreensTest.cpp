/*
 * Drives the menus of the two add-on campaigns with scripted keys and checks which race a track
 * screen selects, which paints it grants and what the car screens do afterwards. OpenSeason and
 * OpenCup put the mode data, and for a cup its name, into StaticData before they change state,
 * because the screens take their input from there. Results are written straight into the profile's
 * save records, and a screen picks them up on its next showing, so a test writes, reopens and then
 * looks.
 */
#include "campaigns/addons/AddOnGameModes.h"
#include "campaigns/addons/AddOnTrackSelection.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "progression/StaticData.h"
#include "progression/localization/TextLocalization.h"
#include "progression/profile/UserProfilePersistence.h"
#include "progression/rules/PlayerItemValidator.h"
#include "support/MenuTest.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

// In the campaign's order, so an index is the race's number less one: index 11 is race 12, the
// last.
constexpr const char* kSeasonRaces[] = {
    "lumbrae_01_harbour_lights", "lumbrae_02_old_town",      "lumbrae_03_palm_bender",   "lumbrae_04_lighthouse_run",
    "lumbrae_05_cliff_road",     "lumbrae_06_los_camineros", "lumbrae_07_boardwalk",     "lumbrae_08_hill_chapel",
    "lumbrae_09_lumbrae_rain",   "lumbrae_10_night_market",  "lumbrae_11_vineyard_loop", "lumbrae_12_sunset_racer"};

class AddOnScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMainMenu();
    }

    static UserProfile& Profile() { return *UserProfilePersistence::Instance().GetUserProfile(); }
    static DLCCampaignSaveData& Season() { return *Profile().LumbraeSaveData; }
    static DLCCampaignSaveData& Pack() { return *Profile().QuellinDLCSaveData; }
    static bool Holds(std::string_view p_skin) { return UserProfilePersistence::Instance().HasCarSkinUnlocked(p_skin); }
    static std::string Top() { return UIStateManager::GetTopActiveState(); }

    /// Shows the screen anew, as on a return from a race.
    void OpenSeason() {
        // Going to another state first makes the track screen open again even if it is already up.
        // Choosing the race and granting a due paint both happen on a showing, so without this
        // detour new results would not be seen.
        UIStateManager::ChangeState(UIStates::CampaignSelection);
        Drive("wait 0.3");
        StaticData::SetGameModeData(std::make_shared<LumbraeGameModeData>());
        UIStateManager::ChangeState(UIStates::LumbraeTrackSelection);
        Drive("wait 0.3");
    }

    void OpenCup(std::string_view p_cup) {
        UIStateManager::ChangeState(UIStates::CampaignSelection);
        Drive("wait 0.3");
        StaticData::SetGameModeData(std::make_shared<QuellinDLCGameModeData>());
        // Must be set before the state changes, since the screen looks up its cup by this name
        // when it is shown.
        StaticData::QuellinDLCCupSelected = p_cup;
        UIStateManager::ChangeState(UIStates::QuellinDLCTrackSelection);
        Drive("wait 0.3");
    }

    template <class View>
    static View& Tracks() {
        // The view must be in a loaded scene, as the search result is dereferenced at once.
        return *engine::FindInScenes<View>();
    }

    /// The race that the screen has selected.
    static std::string Selected() { return StaticData::GetRace() ? StaticData::GetRace()->ItemId : std::string(); }
    // Reads the id through the shown cup and the selected index. A negative index turns into a
    // huge unsigned value, for which at() throws, so a view with nothing selected fails the test
    // instead of reading past the list.
    static std::string SelectedSeasonRace() {
        const auto& view = Tracks<LumbraeTrackSelectionView>();
        return view.CurrentCup()->RaceDatas.at(static_cast<std::size_t>(view.SelectedRaceIndex())).RaceId;
    }
    static std::string SelectedCupRace() {
        const auto& view = Tracks<QuellinDLCTrackSelectionView>();
        return view.CurrentCup()->RaceDatas.at(static_cast<std::size_t>(view.SelectedRaceIndex())).RaceId;
    }

    // Writes a first place in 100 s, which opens the next race and satisfies the rule for a paint.
    // With p_pro the record also gets the pro score and 20 coins instead of 3.
    static void Win(DLCCampaignSaveData& p_record, const std::string& p_raceId, bool p_pro = false) {
        p_record.SetRaceData(p_raceId, 1, p_pro ? 20 : 3, p_pro, 100.0);
    }
};

TEST_F(AddOnScreensTest, TheSeasonOpensOnItsFirstRaceUntilThatIsOnThePodiumAndTheKeysWrapAround) {
    OpenSeason();
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[0]);
    EXPECT_EQ(Season().LastPlayedRaceId, kSeasonRaces[0]) << "a fresh record stores its first race";
    // One step left of index 0 wraps to index 11, which is still locked on a fresh profile and so
    // also serves to test that confirming it does nothing.
    Press("Left");
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[11]);
    Press("Return");
    EXPECT_EQ(Top(), UIStates::LumbraeTrackSelection) << "a locked race goes no further";
    Press("Right");
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[0]);
    const auto& buttons = Tracks<LumbraeTrackSelectionView>().CurrentCup()->ListOfButtons;
    ASSERT_EQ(buttons.size(), 12u);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // Indexes 2, 5, 8 and 11, that is races 3, 6, 9 and 12, carry a paint. None of these is
        // held yet, so the mark for a missing paint shows wherever the paint does.
        const bool hasPaint = (index + 1) % 3 == 0;
        const engine::Object& button = buttons[index]->GetObject();
        EXPECT_EQ(button.Find("body/paint")->IsActiveSelf(), hasPaint) << "race " << index + 1;
        EXPECT_EQ(button.Find("body/paint/missing")->IsActiveSelf(), hasPaint) << "race " << index + 1;
    }

    Season().SetRaceData(kSeasonRaces[0], 4, 0, false, 90.0);
    OpenSeason();
    EXPECT_FALSE(Season().IsRaceUnlocked(kSeasonRaces[1])) << "fourth place opens nothing";
    Season().SetRaceData(kSeasonRaces[0], 3, 0, false, 90.0);
    // The new result moves the selection only on this showing: race 1 is now on the podium, so the
    // screen goes on to race 2.
    OpenSeason();
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[1]);
    Press("Return");
    EXPECT_EQ(Top(), UIStates::LumbraeCarSelection);
    EXPECT_EQ(StaticData::CarId, "lumbrae");
    EXPECT_EQ(Season().LastPlayedRaceId, kSeasonRaces[1]);
}

// Every race on the podium and no race started yet, as after a merge with a profile of another device, and a record
// that holds a race the campaign no longer has: the screen selects the campaign's last race.
TEST_F(AddOnScreensTest, WithEveryRaceOnThePodiumAndNoneStartedTheLastRaceIsSelected) {
    for (const char* race : kSeasonRaces) {
        Win(Season(), race);
    }
    Season().SetRaceData("lumbrae_13_retired", 99, 0, false, 0.0);
    // With no last race stored, the screen has to work out its choice from the results alone and
    // then store it.
    Season().LastPlayedRaceId.clear();
    OpenSeason();
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[11]);
    EXPECT_EQ(Season().LastPlayedRaceId, kSeasonRaces[11]);
    EXPECT_TRUE(Tracks<LumbraeTrackSelectionView>().SelectedButton->IsInteractable());
}

TEST_F(AddOnScreensTest, TheUpperTileOnlyHoldsTheFocus) {
    OpenSeason();
    Press("Up");
    EXPECT_EQ(Focus(), "prize_tile");
    // Left must be swallowed while the tile has the focus. Had it reached the races, the selection
    // would have wrapped to race 12 and the check for race 1 below would fail.
    Press("Left Return");
    EXPECT_EQ(Top(), UIStates::LumbraeTrackSelection);
    EXPECT_EQ(SelectedSeasonRace(), kSeasonRaces[0])
        << "confirming there goes back to the races, and left does nothing";
    EXPECT_NE(Focus(), "prize_tile");
}

TEST_F(AddOnScreensTest, ASeasonPaintComesForFirstPlaceInTheLastRaceStartedAndTheAllProPaintOnTheNextShowing) {
    Win(Season(), kSeasonRaces[0]);  // else each showing starts it anew
    Season().SetRaceData(kSeasonRaces[2], 2, 0, false, 90.0);
    Season().LastPlayedRaceId = kSeasonRaces[2];
    OpenSeason();
    // Longer than the 0.6 s within which a prize screen appears further down, so a late grant
    // would show up here too.
    Drive("wait 1");
    EXPECT_FALSE(Holds("lumbrae_c3")) << "second place wins no paint";

    // Race 6 gives lumbrae_c4. Race 3 gives lumbrae_c3, but it has only a second place and is no
    // longer the last race started, so that paint stays out of reach.
    Win(Season(), kSeasonRaces[5]);
    Season().LastPlayedRaceId = kSeasonRaces[5];
    OpenSeason();
    EXPECT_TRUE(Holds("lumbrae_c4")) << "granted at once";
    EXPECT_FALSE(Holds("lumbrae_c3"));
    // The paint is in the profile before this wait, and only the prize screen comes later. Leaving
    // in between therefore cannot lose the paint.
    Drive("wait 0.6");
    EXPECT_EQ(Top(), UIStates::LumbraeCarSkinPrize);
    EXPECT_TRUE(Shows(TextLocalization::Localize("lumbrae_c4_name")));

    for (const char* race : kSeasonRaces) {
        Win(Season(), race, true);
    }
    Season().LastPlayedRaceId = kSeasonRaces[11];
    // Closing the prize screen brings the track screen back, which counts as a new showing and
    // grants again. Two paints are now due: lumbrae_c5 for race 12, the last one started, and
    // lumbrae_c2 for a pro score in every race. The first comes now, the second after the next
    // Escape.
    Press("Escape");
    Drive("wait 0.6");
    EXPECT_TRUE(Holds("lumbrae_c5"));
    EXPECT_FALSE(Holds("lumbrae_c2")) << "one paint for each showing";
    Press("Escape");
    Drive("wait 0.6");
    EXPECT_TRUE(Holds("lumbrae_c2"));
    EXPECT_FALSE(Holds("lumbrae_c6")) << "a race won earlier but not started last";
    EXPECT_FALSE(Holds("lumbrae_c3"));
}

TEST_F(AddOnScreensTest, TwoDueCupPaintsComeOneForEachShowingAndThenTheProPaint) {
    // Three wins with a pro score make three paints due at once: frostline_c3 and frostline_c4 for
    // the cup's results, and frostline_c2 for the pro scores. They must arrive in that order, one
    // for each showing.
    for (const char* race : {"halvane_01_fjord_gate", "halvane_02_pine_ridge", "halvane_03_aurora_bend"}) {
        Win(Pack(), race, true);
    }
    OpenCup("01_halvane_cup");
    EXPECT_TRUE(Holds("frostline_c3"));
    EXPECT_FALSE(Holds("frostline_c4"));
    Drive("wait 0.6");
    EXPECT_EQ(Top(), UIStates::QuellinDLCCarSkinPrize);
    // Time alone must not bring the next paint. It takes the return to the track screen, which the
    // Escape below causes.
    Drive("wait 1");
    EXPECT_FALSE(Holds("frostline_c4")) << "nothing more while the prize is up";
    Press("Escape");
    EXPECT_TRUE(Holds("frostline_c4"));
    EXPECT_FALSE(Holds("frostline_c2"));
    // Waits until the prize screen for frostline_c4 is up, so that the next Escape closes that
    // screen and not the track screen beneath it.
    Drive("wait 0.6");
    Press("Escape");
    EXPECT_TRUE(Holds("frostline_c2"));
}

TEST_F(AddOnScreensTest, ACupShowsOnlyItsOwnRacesAndAnUnknownCupShowsTheFirst) {
    OpenCup("02_ostrel_cup");
    // This reference is still used after the second OpenCup: one view serves every cup and
    // exchanges its CurrentCup, so the later checks see the new cup through it.
    const auto& view = Tracks<QuellinDLCTrackSelectionView>();
    EXPECT_EQ(view.CurrentCup()->CupName, "02_ostrel_cup");
    EXPECT_EQ(SelectedCupRace(), "ostrel_01_red_mesa");
    EXPECT_TRUE(Pack().IsRaceUnlocked("ostrel_01_red_mesa"));
    EXPECT_FALSE(Pack().IsRaceUnlocked("ostrel_02_dust_devil"));
    EXPECT_TRUE(Shows("Red Mesa"));
    EXPECT_FALSE(Shows("Fjord Gate"));
    // Returns the texture as a shared pointer, so the first cup's picture stays alive while it is
    // compared. Otherwise a new texture could take over its address and look like the same one.
    const auto backdrop = [this] { return Find("quellin_tracks/stage/backdrop").Get<engine::Image>()->GetTexture(); };
    const std::shared_ptr<engine::Texture> desert = backdrop();
    EXPECT_TRUE(desert && desert == view.CurrentCup()->BgImage) << "the cup's own picture is behind it";

    Press("Escape");
    // A name that matches no cup falls back to the first cup, with that cup's races, picture and
    // car.
    OpenCup("04_no_such_cup");
    EXPECT_EQ(view.CurrentCup()->CupName, "01_halvane_cup");
    EXPECT_EQ(SelectedCupRace(), "halvane_01_fjord_gate");
    EXPECT_NE(backdrop(), desert);
    Press("Return");
    EXPECT_EQ(StaticData::CarId, "frostline");
}

// A cup finished on the podium throughout, while the last race started was of another cup.
TEST_F(AddOnScreensTest, ALockedRaceShowsItsOwnRoadBesideItsLock) {
    OpenCup("03_brisca_cup");
    const auto& panel = *engine::FindInScenes<QuellinDLCTrackPanelView>();
    const auto& road = *panel.GetObject().Find("chart/track")->Get<engine::Polyline>();
    std::vector<std::vector<engine::Vec2>> roads;
    // On a fresh profile race 1 is open and races 2 and 3 are locked. Each road is copied into the
    // list before Right moves on, because the panel redraws the same line for the next race.
    for (const int race : {0, 1, 2}) {
        EXPECT_EQ(panel.GetObject().Find("locked")->IsActiveSelf(), race > 0) << "race " << race + 1;
        EXPECT_FALSE(road.Points().empty()) << "race " << race + 1;
        EXPECT_THAT(roads, testing::Not(testing::Contains(road.Points()))) << "race " << race + 1 << " draws another's";
        roads.push_back(road.Points());
        Press("Right");
    }
}

TEST_F(AddOnScreensTest, AFinishedCupOpensOnItsLastRace) {
    for (const char* race : {"brisca_01_windmill_bay", "brisca_02_blue_domes", "brisca_03_harbour_storm"}) {
        Pack().SetRaceData(race, 2, 0, false, 100.0);
    }
    // The stored race belongs to another cup, so it must not decide the selection here. As no race
    // of this cup is left to open, the screen takes its last one and stores that.
    Pack().LastPlayedRaceId = "halvane_01_fjord_gate";
    OpenCup("03_brisca_cup");
    EXPECT_EQ(SelectedCupRace(), "brisca_03_harbour_storm");
    EXPECT_EQ(Pack().LastPlayedRaceId, "brisca_03_harbour_storm");
}

// A profile that is loaded or merged brings a record of its own, which the screen reads on its next showing.
TEST_F(AddOnScreensTest, ARecordThatReplacesTheShownOneIsReadOnTheNextShowing) {
    OpenCup("01_halvane_cup");
    EXPECT_EQ(SelectedCupRace(), "halvane_01_fjord_gate");
    Press("Escape");
    auto loaded = std::make_shared<QuellinDLCSaveData>();
    loaded->SetRaceData("halvane_01_fjord_gate", 2, 0, false, 100.0);
    // Swaps the whole record while the track screen is closed. A screen that held on to the old
    // record would still find race 1 without a result and select it, whereas the new one has it in
    // second place and leads to race 2.
    Profile().QuellinDLCSaveData = loaded;
    OpenCup("01_halvane_cup");
    EXPECT_EQ(SelectedCupRace(), "halvane_02_pine_ridge");
}

// On both car screens: a press steps to the next paint held at most once in 0.2 s, and a new car starts in its
// standard paint, whatever paint the car of another cup was left in.
TEST_F(AddOnScreensTest, APaintStepTakesAGapAndEachCarStartsInItsOwnStandardPaint) {
    // Steps go only through held paints, so two extra ones are needed to reach index 2. The
    // dunehawk gets an extra paint as well, so its index of 0 at the end cannot be put down to
    // having no other.
    for (const char* skin : {"frostline_c2", "frostline_c3", "dunehawk_c2", "lumbrae_c2", "lumbrae_c3"}) {
        PlayerItemValidator::GiveCarSkin(skin, true);
    }
    OpenSeason();
    Press("Return");
    // The second press comes 0.1 s after the first, inside the 0.2 s gap, and is dropped, which
    // leaves index 1. The third comes about 0.35 s after the first and moves on to index 2.
    Drive("wait 1.2\nkey Up\nwait 0.1\nkey Up\nwait 0.05");
    EXPECT_EQ(StaticData::CarColorIndex, 1) << "the second press came too soon";
    Drive("wait 0.2\nkey Up\nwait 0.05");
    EXPECT_EQ(StaticData::CarColorIndex, 2);

    Press("Escape Escape");
    OpenCup("01_halvane_cup");
    Press("Return");
    Drive("wait 1.2");
    Press("Up");
    EXPECT_EQ(StaticData::CarColorIndex, 1);
    Press("Escape Escape");
    OpenCup("02_ostrel_cup");
    Press("Return");
    Drive("wait 1.2");
    EXPECT_EQ(StaticData::CarId, "dunehawk");
    EXPECT_EQ(StaticData::CarColorIndex, 0) << "the frostline's paint is not the dunehawk's";
}

// The panel's best time keeps the marks of a set time when there is none yet, as every other screen's does.
TEST_F(AddOnScreensTest, AnUnknownBestTimeKeepsTheMarksOfASetTime) {
    // Looks for the texts next to each other and in this order among all visible ones, so the same
    // words scattered over the screen do not count. The search gives an empty range when there is
    // no such run.
    const auto showsInARow = [](const std::vector<std::string>& p_texts) {
        const std::vector<std::string> shown = engine::CanvasProbe::VisibleTexts();
        return !std::ranges::search(shown, p_texts).empty();
    };
    OpenSeason();
    EXPECT_TRUE(showsInARow({"--'", "--''", "--"}));
    EXPECT_FALSE(showsInARow({"--", "--", "--"}));
    Win(Season(), kSeasonRaces[0]);
    OpenSeason();
    // With race 1 won the screen opens on race 2, so one step back is needed to see the set time.
    // 100 s is one minute and 40 seconds, hence 01', 40'' and 00.
    Press("Left");
    EXPECT_TRUE(showsInARow({"01'", "40''", "00"})) << "a set time of 100 s";
}

TEST_F(AddOnScreensTest, EveryScreensWordsFitInEveryLanguage) {
    PlayerItemValidator::GiveCarSkin("lumbrae_c4", true);
    const auto expectFit = [](std::string_view p_screen) {
        EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty())
            << p_screen << " in " << TextLocalization::CurrentLanguage();
        EXPECT_FALSE(Shows("*")) << "a text is missing on " << p_screen;
    };
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        // The language changes before the screens are opened again, so each of them is laid out
        // with the new words.
        TextLocalization::SelectLanguage(language);
        OpenSeason();
        expectFit("the season's races");
        Press("Return");
        expectFit("the season's car");
        // Opened directly, without winning a race, as only the fit of its words matters here.
        UIStateManager::ChangeState(UIStates::LumbraeCarSkinPrize);
        Drive("wait 0.3");
        expectFit("the season's prize");
        for (const char* cup : {"01_halvane_cup", "02_ostrel_cup", "03_brisca_cup"}) {
            OpenCup(cup);
            expectFit(cup);
        }
        // The loop leaves 03_brisca_cup open, so this is the car screen of that cup.
        Press("Return");
        expectFit("a cup's car");
        Press("Escape");
    }
}

}  // namespace
}  // namespace velmora
