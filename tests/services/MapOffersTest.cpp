/*
 * Plays through the offers on the map: the promotion banner, the rating question and the popups,
 * with the fixture's server supplying the promotion. A typical test serves a promotion or finishes
 * a race, loads the map, and then drives keys, pad or pointer and looks at the focus and the texts
 * shown. What was already answered or seen is remembered between visits, so the order of visits
 * within a test matters. The last tests leave the server out and check the popup texts and that
 * default settings send nothing.
 */
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/flow/LoadingManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/net/Http.h"
#include "engine/platform/Preferences.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "services/OnlineTest.h"
#include "services/platform/PlatformServices.h"
#include "services/popups/CallToActionHandler.h"
#include "support/TourTest.h"

namespace velmora {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kRatingKey = "playerPrafsRatingKey";
constexpr const char* kQuestion = "give it a rating";
constexpr const char* kBanner = "NEWS";

// A store whose review fails at once: the launch operation is already finished as failed when it
// is returned.
struct BrokenStore : IInAppReview {
    engine::Operation RequestReviewFlow() override { return {}; }
    engine::Operation LaunchReviewFlow() override {
        const engine::Operation flow = engine::Operation::Begin();
        flow.Finish(engine::Operation::Status::Failed);
        return flow;
    }
};

/// The banner, the rating prompt and the popups, as the player meets them on the map.
class MapOffersTest : public OnlineTest<TourTest> {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        m_server.Serve("/", {"online"});
        // Links that the game opens are collected in order, so a test can check both the address
        // and how often it was opened.
        engine::Platform::onLinkOpened.Add(&m_listener,
                                           [this](const std::string& p_link) { m_links.push_back(p_link); });
    }

    void Promote(const std::string& p_name, const std::string& p_link, const std::string& p_event = "start") {
        // Dumping a JSON object escapes whatever the name or link contains. The image name is
        // relative to /promo/, where the picture is served below.
        const nlohmann::json entry{{"Name", p_name}, {"Image", "a.png"}, {"Link", p_link}, {"Event", p_event}};
        m_server.Serve("/promo/promo_data.json", {R"({"PromoDatas": [)" + entry.dump() + "]}"});
        m_server.Serve("/promo/a.png", {Png(2000, 100)});
    }

    void VisitMap() {
        LoadingManager::LoadScene(EProjectScene::Map);
        Wait(4.0f);
    }

    void ReturnFrom(std::string_view p_raceId, int p_position) {
        // The result and the current race are both in place before the map loads, since its offers
        // depend on which race was just run and how it ended.
        Finish(p_raceId, p_position, 0);
        StaticData::SetRace(GameItemContainer::Instance().GetRaceById(p_raceId));
        VisitMap();
    }

    // The wait gives a dialog time to open or close before the next check.
    void Act(const std::string& p_line) { Drive(p_line + "\nwait 1.2"); }
    std::string FocusPath() { return State()["focus"]; }
    bool IsInDialog() { return FocusPath().find("dialog") != std::string::npos; }

    engine::Tracked m_listener;
    std::vector<std::string> m_links;
};

TEST_F(MapOffersTest, TheBannerOpensItsLinkByKeysGamepadOrPointer) {
    const std::vector<std::vector<std::string>> ways{
        {"key Right", "key Return"}, {"click promotion_dialog/card/banner"}, {"pad dpright", "pad a"}};
    for (const std::vector<std::string>& way : ways) {
        SCOPED_TRACE(way[0]);
        // The pad has to be connected before its buttons can be pressed.
        if (way[0].starts_with("pad")) {
            Act("pad connect");
        }
        // The way's first line doubles as the promotion's name. Each round needs a new name,
        // because a promotion that was opened is not shown again, as the visit after the loop
        // confirms.
        Promote(way[0], "https://example.org/news");
        VisitMap();
        ASSERT_TRUE(Shows(kBanner) && IsInDialog());
        // The picture of 2000 by 100 is scaled by 0.8, so its shape is kept.
        EXPECT_EQ(engine::FindObject("promotion_dialog/card/banner")->Get<engine::Box>()->Size(),
                  engine::Vec2(1600, 80));
        std::ranges::for_each(way, [this](const std::string& p_line) { Act(p_line); });
        EXPECT_THAT(std::exchange(m_links, {}), ElementsAre("https://example.org/news"));
        EXPECT_FALSE(Shows(kBanner) || IsInDialog());
    }
    VisitMap();
    EXPECT_FALSE(Shows(kBanner));
}

TEST_F(MapOffersTest, ALinkThatIsNoWebAddressIsNotOffered) {
    Promote("trap", "file:///bin/sh");
    VisitMap();
    EXPECT_FALSE(Shows("OPEN THE PAGE"));
    // Tries the pointer and the keys that open a proper link in the test above.
    Act("click promotion_dialog/card/banner");
    Act("key Right");
    Act("key Return");
    EXPECT_THAT(m_links, IsEmpty());
    EXPECT_FALSE(Shows(kBanner));
}

TEST_F(MapOffersTest, TheDialogsTakeTurnsAndEscapeDeclinesEach) {
    Promote("city", "https://example.org", "01_san_francisco");
    ReturnFrom("san_francisco_03", 19);
    // Escape on the question leads to the one about asking again, and the banner has to wait until
    // both are closed.
    for (const char* text : {kQuestion, "ask again", kBanner}) {
        EXPECT_TRUE(Shows(text) && IsInDialog()) << text;
        // This compares pointers, which works because the loop's list holds a copy of kBanner
        // itself.
        EXPECT_EQ(Shows(kBanner), text == kBanner);
        Act("key Escape");
    }
    EXPECT_THAT(FocusPath(), testing::HasSubstr("world"));
    EXPECT_THAT(m_links, IsEmpty());
    // Declining leaves a 1, the same value as a completed review, and it keeps the question away
    // even after the win below.
    EXPECT_EQ(Preferences::GetInt(kRatingKey), 1);
    ReturnFrom("san_francisco_03", 1);
    EXPECT_FALSE(IsInDialog());
}

TEST_F(MapOffersTest, TheRatingIsAskedForUntilTheStoreHasSucceeded) {
    // The working store is set aside and not destroyed, because the second half of the test puts
    // it back.
    auto store = std::exchange(PlatformServices::Instance().Review, std::make_unique<BrokenStore>());
    ReturnFrom("san_francisco_03", 1);
    Act("click Yes");
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Preferences::GetInt(kRatingKey, -1), 0);

    PlatformServices::Instance().Review = std::move(store);
    ReturnFrom("san_francisco_03", 1);
    Act("click Yes");
    EXPECT_EQ(Preferences::GetInt(kRatingKey), 1);
}

TEST_F(MapOffersTest, NoRatingIsAskedForAfterAnotherRaceALastPlaceOrOffline) {
    ReturnFrom("san_francisco_02", 1);
    ReturnFrom("san_francisco_03", 20);
    ReturnFrom("san_francisco_03", 0);
    // Comes after the other cases because the refusing address stays in force for the visits that
    // follow.
    Connect(engine::LoopbackServer::kRefusingUrl);
    ReturnFrom("san_francisco_03", 1);
    EXPECT_FALSE(Shows(kQuestion));
    // With no answer stored, it cannot be that one of the earlier visits silenced the later ones.
    EXPECT_FALSE(Preferences::Has(kRatingKey));
}

TEST_F(MapOffersTest, TheMapStaysPlayableWhileTheServerStalls) {
    m_server.Serve("/promo/promo_data.json", {.fault = engine::LoopbackServer::Fault::Stall});
    OpenMap();
    Act("key Return");
    EXPECT_TRUE(Shows("CHOOSE A RACE"));
    Drive("race san_francisco_01\nuntil race racing");
    // A request still open at this point shows that the map and the race did not wait for it to
    // end.
    EXPECT_TRUE(engine::Http::IsBusy());
}

TEST_F(MapOffersTest, TheInvitationLeadsToTheChallengesAndKeepsItsCooldown) {
    ReturnFrom("sequoia_national_park_02", 4);
    EXPECT_TRUE(Shows("FANCY A DETOUR?") && IsInDialog());
    Act("key Escape");
    EXPECT_FALSE(IsInDialog());
    // The same race and place as before, so it is the cooldown and not the result that keeps the
    // invitation away.
    ReturnFrom("sequoia_national_park_02", 4);
    EXPECT_FALSE(IsInDialog());

    // Moves the clock 25 hours on, which is past the end of the cooldown.
    engine::WallClock::Simulate(engine::WallClock::UtcNow() + std::chrono::hours(25));
    ReturnFrom("sequoia_national_park_02", 4);
    Drive("key Return\nuntil scene main_menu\nwait 1");
    EXPECT_THAT(State()["ui_states"].dump(), testing::HasSubstr("WEEKLY_CHALLENGES"));
}

TEST_F(MapOffersTest, EveryOfferFitsInEveryLanguage) {
    const auto expectFitAndClose = [this] {
        EXPECT_TRUE(IsInDialog() && !Shows("*"));
        EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), IsEmpty());
        Act("key Escape");
    };
    // Ties the invitation to the race that also brings up the rating question and the banner, so a
    // single return shows every dialog.
    CallToActionHandler::Instance()->RacesWithPopupAfter.push_back({"san_francisco_03", "DailyChallengesInvitation"});
    Promote("city", "https://example.org", "01_san_francisco");
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        SCOPED_TRACE(language);
        // Forgets the answers, the cooldown and the seen promotion of the previous language, so
        // that all offers are due again. The language is selected afterwards, where the wipe
        // cannot undo it.
        Preferences::DeleteAll();
        TextLocalization::SelectLanguage(language);
        for (const Popup& popup : CallToActionHandler::Instance()->Popups) {
            for (const PopupText* text : {&popup.TitleLocalization, &popup.LocalizationText, &popup.ButtonText}) {
                EXPECT_TRUE(text->ByLanguage.contains(language)) << popup.Id;
            }
        }
        ReturnFrom("san_francisco_03", 4);
        // The four are the rating question, the one about asking again, the invitation and the
        // banner.
        for (int dialog = 0; dialog < 4; ++dialog) {
            expectFitAndClose();
        }
    }
}

using PopupTest = TourTest;

TEST_F(PopupTest, EnglishStandsInForAMissingTextButNothingForAMissingPicture) {
    // Works on a copy, so blanking the title and removing the picture leave the shared popup as it
    // was.
    Popup popup = *CallToActionHandler::GetPopup("DailyChallengesInvitation");
    TextLocalization::SelectLanguage("de");
    popup.TitleLocalization.ByLanguage["de"] = "";
    // The fallback goes text by text: the blank German title turns English while the button stays
    // German.
    EXPECT_EQ(popup.GetTitleLocalized(), "Fancy a detour?");
    EXPECT_EQ(popup.GetButtonTextLocalized(), "Heutige Rennen");
    EXPECT_TRUE(popup.PopupWithAllInputsValid());
    popup.Image = nullptr;
    EXPECT_FALSE(popup.PopupWithAllInputsValid());
}

/// A request stays under way at least until the next step, so looking after each step sees them all.
class DefaultSettingsTest : public GameTest {
protected:
    // True as soon as a request is seen, false once the time has run out without one.
    bool SendsWithin(float p_seconds) { return StepUntil(engine::Http::IsBusy, p_seconds); }
};

TEST_F(DefaultSettingsTest, TheGameSendsNoRequest) {
    ::setenv("VELMORA_LOG_TOKEN", "token", 1);
    EXPECT_EQ(OnlineSettings::Instance()->Timeout, 10.0f);
    // The log token is set by now, so its absence cannot be what keeps the game quiet.
    StartGame();
    EXPECT_FALSE(SendsWithin(5.0f));
    LoadingManager::LoadMainMenu();
    EXPECT_FALSE(SendsWithin(4.0f));
    LoadingManager::LoadScene(EProjectScene::Map);
    EXPECT_FALSE(SendsWithin(4.0f));
    // Shows that the map was really reached, and that the silence is not that of a scene which
    // failed to load.
    EXPECT_EQ(State()["scene"], "map");
}

}  // namespace
}  // namespace velmora
