/*
 * Exercises the world map: paging between cups, moving the focus between cities and buttons,
 * unlock dialogs, race cards and the dated event. Tests prepare the profile, the shared content or
 * the simulated clock first and then call OpenMap, because the map reads them when it opens. After
 * that they act through scripted input or call the map's own objects, and they judge by the focus,
 * the visible words and the race selected in StaticData. Prices come from the content, so a
 * changed price does not break a test.
 */
#include "core/roots/GxMap.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/UiEvents.h"
#include "menus/map/CityButtonComponent.h"
#include "menus/map/RaceSelectionView.h"
#include "menus/map/SpecialEventsManager.h"
#include "menus/map/TrackOutline.h"
#include "menus/map/WorldMapView.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/rules/PlayerItemValidator.h"
#include "support/TourTest.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavContextManager.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

using namespace std::chrono;

class WorldMapTest : public TourTest {
protected:
    static int CostOf(std::string_view p_cupId) {
        return GameItemContainer::Instance().GetGameItem<Cup>(p_cupId)->TokenCost;
    }

    static std::shared_ptr<City> CityNamed(std::string_view p_cityId) {
        return GameItemContainer::Instance().GetCityById(p_cityId);
    }

    /// Opens everything, without the dialogs that would announce it.
    static void OpenTheWorld() {
        // A single finish that earns 5000 tokens pays for the whole map. The flags below then mark
        // its announcements as already seen, or dialogs would take the keys meant for the map.
        Finish("san_francisco_01", 4, 5000);
        Profile().HasSeenUnlockAnimation = true;
        for (const auto& city : Profile().Cities) {
            city->IsBonusAndSeenPopup = true;
        }
    }

    // Takes a single key and waits 1.1 seconds, so that a page turn has ended before the focus or
    // the words are read.
    void Press(std::string_view p_key) { Drive(fmt::format("key {}\nwait 1.1", p_key)); }
};

TEST_F(WorldMapTest, TokensOpenACityThatRefusedBefore) {
    OpenMap();
    Drive("click 02_sequoia_national_park\nwait 0.5");
    EXPECT_FALSE(Shows("CHOOSE A RACE"));

    // Earns exactly the city's price, so this also pins that having just enough tokens opens it.
    Finish("san_francisco_01", 3, CityNamed("02_sequoia_national_park")->TokenCost);
    OpenMap();
    Drive("click 02_sequoia_national_park\nwait 0.5");
    EXPECT_TRUE(Shows("CHOOSE A RACE"));
    EXPECT_EQ(StaticData::GetRace()->ItemId, "sequoia_national_park_01");
}

TEST_F(WorldMapTest, ALockedCupShowsItsNameAndPriceAndCanBeLeft) {
    OpenMap();
    // The third step right goes past the last city of the first page and turns to Chile, which no
    // token has opened yet.
    for (int press = 0; press < 3; ++press) {
        Press("Right");
    }
    EXPECT_TRUE(Shows(std::to_string(CostOf("02_chile"))));
    EXPECT_TRUE(Shows("CHILE"));
    EXPECT_FALSE(Shows("COMPLETE")) << "a locked cup has no completion to show";
    EXPECT_FALSE(Shows("SANTIAGO"));
    EXPECT_EQ(Focus(), "next_cup") << "the page turned towards the right";
    Press("Return");
    EXPECT_TRUE(Shows("BRAZIL"));
    EXPECT_FALSE(Shows("CHILE"));
    EXPECT_EQ(Focus(), "next_cup") << "the arrow that turned the page keeps the focus";
    // Up leads from the arrow to the menu button, and from there Left still turns the page. Going
    // Down again is what lets the next Left land on a city.
    Press("Up");
    Press("Left");
    EXPECT_TRUE(Shows("CHILE"));
    EXPECT_EQ(Focus(), "main_menu") << "paging from the menu button leaves the focus there";
    Press("Down");
    Press("Left");
    EXPECT_FALSE(Shows("CUP LOCKED"));
    EXPECT_TRUE(Shows("0% COMPLETE"));
    EXPECT_EQ(Focus(), "03_los_angeles");
}

TEST_F(WorldMapTest, ANewCupIsFlownToBeforeItsDialogAndABonusCityIsAnnouncedOnce) {
    // The dearer of the two prices covers both, so the cup and the bonus city fall due on the same
    // visit, and the cup's dialog has to come first.
    Finish("san_francisco_01", 3, std::max(CostOf("02_chile"), CityNamed("04_death_valley")->TokenCost));
    OpenMap();
    Drive("until text \"NEW CUP!\"\nwait 1");
    EXPECT_TRUE(Shows("SANTIAGO"));
    Drive("key Return\nuntil text \"BONUS RACE!\"\nwait 2");
    EXPECT_TRUE(Shows("LOS ANGELES"));
    Press("Return");

    // A second visit must bring neither dialog back, since both count as seen after the first.
    OpenMap();
    Drive("wait 2");
    EXPECT_FALSE(Shows("OK"));
}

TEST_F(WorldMapTest, TheFlightToANewCupLandsBeforeItsDialogFromTheFarEndOfTheStrip) {
    OpenTheWorld();
    Profile().LastPlayedCup = "01_california";
    // Reset after OpenTheWorld has set it, so that the new cup's dialog is the one announcement
    // still due. The last played cup opens the map at the first page, which makes the flight to
    // Hawaii as long as it can be.
    Profile().HasSeenUnlockAnimation = false;
    ASSERT_EQ(Profile().LastUnlockedCup, "10_hawaii");
    OpenMap();
    Drive("until text \"NEW CUP!\"");
    EXPECT_TRUE(Shows("HONOLULU")) << "the dialog stands over the page that it announces";
    EXPECT_FALSE(Shows("SAN FRANCISCO"));
}

TEST_F(WorldMapTest, EveryCityOfEveryCupCanBeReachedByKeys) {
    OpenTheWorld();
    OpenMap();
    std::set<std::string> visited{Focus()};
    // Along the route of each cup, with a step to each side of it: a press for each city, and one to turn each page.
    std::size_t stops = 0;
    for (const auto& cup : GameItemContainer::Instance().GetValidCups()) {
        stops += cup->CityIds.size() + 1;
    }
    for (std::size_t stop = 0; stop < stops; ++stop) {
        const std::string onRoute = Focus();
        // Steps up and down from the route catch cities that lie beside it, and what is focused
        // after the first step of each pair is recorded.
        for (const auto& [there, back] : {std::pair("Up", "Down"), std::pair("Down", "Up")}) {
            Press(there);
            visited.insert(Focus());
            Press(back);
        }
        // The way back need not end where it began, because the nearest control in one direction
        // is not always mutual. The focus is put back by hand, or the walk to the right would
        // leave its route.
        engine::FindInScenes<UINavContextManager>()->ActiveContext()->SetActiveControl(
            engine::FindObject(onRoute)->Get<UINavControl>());
        Press("Right");
        visited.insert(Focus());
    }
    for (const auto& cup : GameItemContainer::Instance().GetValidCups()) {
        // The visited set also holds buttons such as main_menu, so it is compared as a superset of
        // the cup's cities.
        EXPECT_THAT(visited, testing::IsSupersetOf(cup->CityIds));
    }
}

TEST_F(WorldMapTest, TheArrowsLeadToTheNearestCityThatWayAndPastTheLastOneTurnThePage) {
    OpenTheWorld();
    OpenMap();
    WorldMapView& map = *GxMap::Instance()->WorldMap();
    struct Case {
        const char *cup, *from, *key, *to;
    };
    // A row gives the page, the city that starts with the focus, the key and the control that must
    // have it afterwards. With Left on Hawaii, 01_molokoni leads to 02_honolulu and that to
    // 04_kauai_napali_coast; one more Left turns back to 03_sydney.
    const Case cases[] = {
        {"10_hawaii", "01_molokoni", "Right", "03_kilauea"},
        {"10_hawaii", "01_molokoni", "Left", "02_honolulu"},
        {"10_hawaii", "02_honolulu", "Left", "04_kauai_napali_coast"},
        {"10_hawaii", "04_kauai_napali_coast", "Right", "02_honolulu"},
        {"10_hawaii", "03_kilauea", "Down", "achievements"},
        {"10_hawaii", "03_kilauea", "Right", "03_kilauea"},           // the last page
        {"10_hawaii", "04_kauai_napali_coast", "Left", "03_sydney"},  // the east end of the page before
        {"01_california", "03_los_angeles", "Right", "01_atacama"},   // the west end of the page after
        {"01_california", "01_san_francisco", "Left", "01_san_francisco"},
        {"01_california", "01_san_francisco", "Down", "main_menu"},
        {"01_california", "02_sequoia_national_park", "Up", "00_tutorial"},
    };
    for (const auto& [cup, from, key, to] : cases) {
        // Snapping and setting the focus afresh keeps the rows independent of where the row before
        // ended. The snap comes first, because the focus is then set in whatever context is
        // active.
        map.Snapper()->InstantSnapTo(cup);
        Drive("wait 1");
        engine::FindInScenes<UINavContextManager>()->ActiveContext()->SetActiveControl(
            engine::FindObject(from)->Get<UINavControl>());
        Press(key);
        EXPECT_EQ(Focus(), to) << key << " from " << from;
    }
}

TEST_F(WorldMapTest, SidewaysTheFocusKeepsToTheOpenCardsAndDownLeadsToTheButtons) {
    // One finished race unlocks the second card but not the third, so there are two open cards to
    // move between.
    Finish("san_francisco_01", 1, 10);
    OpenMap();
    Drive("click 01_san_francisco\nwait 0.5");
    // The focus sits on a control inside the card, so the card's name is that of its parent.
    const auto focusedCard = [] { return engine::UiEvents::Selected()->Parent()->Name(); };
    ASSERT_EQ(focusedCard(), "card_1");
    // Pressing twice each way checks the ends too: Right stays on card_2 instead of entering the
    // locked card, and Left stays on card_1.
    for (const auto& [key, card] : {std::pair("Right", "card_2"), std::pair("Right", "card_2"),
                                    std::pair("Left", "card_1"), std::pair("Left", "card_1")}) {
        Press(key);
        EXPECT_EQ(focusedCard(), card) << "after " << key << "; the third race is locked";
    }
    Press("Down");
    EXPECT_EQ(Focus(), "leave_races");
}

TEST_F(WorldMapTest, DraggingTurnsThePage) {
    OpenTheWorld();
    OpenMap();
    // The finger moves left from 0.8 to 0.5 of the width in steps, which pulls in the page to the
    // right, Chile. The wait lets the page come to rest.
    Drive("touch 0.8 0.2 down\ntouch 0.7 0.2 move\ntouch 0.6 0.2 move\ntouch 0.5 0.2 move\ntouch 0.5 0.2 up\nwait 1.5");
    EXPECT_TRUE(Shows("SANTIAGO"));
}

TEST_F(WorldMapTest, AHintThatInterruptsTheWayToTheCarsHandsTheFocusToThem) {
    Profile().Tutorial = TutorialSteps::FinishedTutorialRace;
    OpenMap();
    // The hint is awaited after the click on to_cars, so it appears while the screens change.
    // Closing it must give the focus to the cars' screen and not back to the map.
    Drive("key Return\nwait 0.55\nclick to_cars\nuntil text OK\nwait 1");
    Press("Return");
    EXPECT_EQ(Focus(), "start_race");
}

TEST_F(WorldMapTest, ACardSelectsItsRaceOnceHoweverOftenItsCityWasShown) {
    Finish("san_francisco_01", 4, 10);
    OpenMap();
    // The city is opened, left and opened again, so its cards have been set up twice before the
    // click that counts.
    Drive("click 01_san_francisco\nwait 0.5\nclick leave_races\nwait 0.5\nclick 01_san_francisco\nwait 0.5");
    int selections = 0;
    // A log line that ends in the race's id counts as one selection. If a card gained another
    // handler at each showing, the single click would count 2. The listener starts after the city
    // has been shown, so earlier selections do not add to it.
    const engine::LogListener counter(
        [&](engine::LogLevel, std::string_view p_line) { selections += p_line.ends_with("san_francisco_02"); });
    Drive("click three_races/card_2/open\nwait 0.2");
    EXPECT_EQ(StaticData::GetRace()->ItemId, "san_francisco_02");
    EXPECT_EQ(selections, 1);
}

TEST_F(WorldMapTest, CitiesThatNoLayoutFitsAreRefusedAndARaceWithoutARecordIsNeverFinished) {
    OpenMap();
    RaceSelectionView& cards = *GxMap::Instance()->WorldMap()->RaceSelection();
    // Works on a copy, so the city in the shared container keeps its three races. The fourth id is
    // one more than the largest layout holds.
    auto crowded = std::make_shared<City>(*CityNamed("01_san_francisco"));
    crowded->RacesIds.push_back("los_angeles_01");
    // No city, a city without races and one with too many are each refused through the return
    // value.
    EXPECT_FALSE(cards.SetupTracks(nullptr));
    EXPECT_FALSE(cards.SetupTracks(std::make_shared<City>()));
    EXPECT_FALSE(cards.SetupTracks(crowded));

    // This race was never finished in this profile, so its card has to show a placeholder for the
    // result and the tag for a new race.
    GxMap::Instance()->WorldMap()->ShowRace(GameItemContainer::Instance().GetRaceById("death_valley"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("--"));
    EXPECT_TRUE(Shows("NEW"));
}

TEST_F(WorldMapTest, APageWithoutOrdinaryCitiesOrWithTooManyRacesStillOpens) {
    Finish("san_francisco_01", 1, 10);
    Finish("san_francisco_02", 1, 10);
    Finish("san_francisco_03", 1, 10);
    Finish("los_angeles_01", 1, 10);
    // Here the container's own city is changed and not a copy, so the map meets the fourth race
    // when it opens. That is why this comes before OpenMap.
    CityNamed("01_san_francisco")->RacesIds.push_back("los_angeles_01");
    for (const char* cityId : {"01_san_francisco", "02_sequoia_national_park", "03_los_angeles"}) {
        // With its three cities marked as bonus, the page has no ordinary one left to rely on.
        CityNamed(cityId)->IsBonus = true;
    }
    OpenMap();
    EXPECT_TRUE(Shows("LOS ANGELES"));
}

TEST_F(WorldMapTest, ASpecialCityRearrangesTheCardsAndAnOrdinaryOnePutsThemBack) {
    OpenTheWorld();
    OpenMap();
    const auto heightOf = [](std::string_view p_part) {
        return Find(fmt::format("two_races/card_1/open/body/{}", p_part)).Get<engine::Box>()->ScreenArea().Center().y;
    };
    // The order matters: the special city comes first, so the ordinary one has to undo its
    // arrangement. Both use the two_races layout, so the same card is measured both times.
    for (const char* raceId : {"porto_alegre_01", "sequoia_national_park_01"}) {
        GxMap::Instance()->WorldMap()->ShowRace(GameItemContainer::Instance().GetRaceById(raceId));
        StepSeconds(0.5f);
        const bool isSpecial = StaticData::GetRace()->ItemId == "porto_alegre_01";
        EXPECT_EQ(Shows("Special city"), isSpecial);
        // Compares just the order of the two lines, which swaps for a special city, so the layout
        // can move without breaking the test.
        EXPECT_EQ(heightOf("best") > heightOf("score"), isSpecial);
    }
}

TEST_F(WorldMapTest, ARaceWithoutABackdropCanStillBeSelected) {
    const std::shared_ptr<Race> race = GameItemContainer::Instance().GetRaceById("san_francisco_01");
    auto stranger = std::make_shared<Race>(*race);
    // The copy keeps the real race's data but has an id that no backdrop goes by. Selecting it
    // must log one error and still make it the current race.
    stranger->ItemId = "atlantis_01";
    OpenMap();
    GxMap::Instance()->WorldMap()->RaceSelection()->OnSelectRace(stranger);
    StepSeconds(0.5f);
    EXPECT_EQ(StaticData::GetRace(), stranger);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not present")));
}

TEST_F(WorldMapTest, TheWordsOfEveryPageCardAndCarFitInEveryLanguage) {
    OpenTheWorld();
    Profile().FinalCarUnlockable = {true, true};  // or owning every car would bring the credits
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        const auto expectFit = [&](std::string_view p_place) {
            StepSeconds(0.3f);
            EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), testing::IsEmpty()) << p_place << " in " << language;
            EXPECT_FALSE(Shows("*")) << "a text is missing at " << p_place << " in " << language;
        };
        TextLocalization::SelectLanguage(language);
        OpenMap();
        // Fetched after OpenMap in each round, so the loop works on the map that was opened in the
        // current language.
        WorldMapView& map = *GxMap::Instance()->WorldMap();
        for (const ScrollRectSnap::SnapTarget& page : map.Snapper()->SnapTargets()) {
            map.Snapper()->InstantSnapTo(page.Name);
            expectFit(page.Name);
        }
        for (const auto& race : GameItemContainer::Instance().GetItemsOfType<Race>()) {
            map.ShowRace(race);
            expectFit(race->ItemId);
        }
        for (const auto& car : GameItemContainer::Instance().GetItemsOfType<CarModel>()) {
            // The cars are given before the carousel opens, so that its cards are measured as
            // those of owned cars.
            PlayerItemValidator::GiveCar(car->ItemId, true);
        }
        Drive("click to_cars");
        ScrollRectSnap& cars = *Find("carousel").Get<ScrollRectSnap>();
        for (const ScrollRectSnap::SnapTarget& car : cars.SnapTargets()) {
            cars.InstantSnapTo(car.Name);
            expectFit(car.Name);
        }
    }
}

TEST_F(WorldMapTest, TheEventOpensItsRaceOnlyBetweenItsDates) {
    const auto events = engine::Assets::Load<SpecialEventsContainer>("SpecialEventsContainer");
    // A reference into the loaded container, not a copy: the city id changed near the end of this
    // test is what the map then reads.
    SpecialEventData& event = events->AllSpecialEvents.at(0);
    // Both dates are cut down to midnight, so the moments below lie right at the edges of a day.
    const sys_days start{floor<days>(event.StartDate.GetDateTime()).time_since_epoch()};
    const sys_days end{floor<days>(event.EndDate.GetDateTime()).time_since_epoch()};
    // The end date itself is outside the event. If it ends on the 10th, it is still on at 23:59:59
    // on the 9th and off one second past midnight. The instant of midnight is left open.
    const std::vector<std::pair<engine::UtcTime, bool>> moments{
        {start - 1s, false}, {start, true}, {end - 1s, true}, {end + 1s, false}};
    for (const auto& [moment, isOn] : moments) {
        engine::WallClock::Simulate(moment);
        EXPECT_EQ(SpecialEventsManager::CheckIsEventActive(event, "02_chile"), isOn);
    }
    // The clock still stands at the last moment of the loop, just after the end, so the map must
    // not offer the event.
    OpenMap();
    EXPECT_FALSE(Shows("EVENT"));

    engine::WallClock::Simulate(start);
    OpenMap();
    Press("Down");
    EXPECT_EQ(Focus(), "main_menu") << "the menu button lies below San Francisco";
    Press("Right");
    EXPECT_EQ(Focus(), "event");
    Drive("click event\nwait 0.5");
    EXPECT_EQ(StaticData::GetRace()->ItemId, "ev_chinese_new_year");
    Press("Escape");
    EXPECT_EQ(Focus(), "event") << "the pointer's press took the focus along";

    // With a city that does not exist, the button may still be there, but clicking it must open no
    // race selection.
    event.EventCityId = "atlantis";
    OpenMap();
    Drive("click event\nwait 0.5");
    EXPECT_FALSE(Shows("CHOOSE A RACE"));
}

TEST(RaceCardTest, AnOutlineFillsItsFrameUnlessItIsFlat) {
    const std::vector<engine::Vec3> wide{{1, 1, 0}, {5, 1, 0}, {5, 2, 0}};
    // The outline is 4 wide and centred on x = 3, so its second point lies 2 to the right of the
    // middle. That has to land on 150, half the frame's width, at 75 per unit.
    EXPECT_NEAR(TrackOutline::Fit(wide, 0.0f).at(1).x, 150.0f, 0.01f);
    // Turned by 90 degrees the long side stands upright, and the same 2 units reach 95, or 47.5
    // per unit. The absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::abs(TrackOutline::Fit(wide, 90.0f).at(1).y), 95.0f, 0.01f);
    // The first two points share the same y, so the outline has no height to scale and the result
    // is empty, as it is for no points.
    EXPECT_TRUE(TrackOutline::Fit(std::span(wide).first(2), 0.0f).empty());
    EXPECT_TRUE(TrackOutline::Fit({}, 0.0f).empty());
}

}  // namespace
}  // namespace velmora
