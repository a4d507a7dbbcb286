/*
 * Tests that a promotion is chosen from a served list, gets its picture fetched and is handed over
 * at most once. Fetch runs the routine to its end and turns the answer into a name. The marks for
 * seen promotions live in Preferences and carry over from one Fetch to the next, so a test either
 * builds on that order or erases them first.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "services/OnlineTest.h"
#include "services/popups/Promotions.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

constexpr const char* kListPath = "/promo/promo_data.json";
constexpr const char* kOneBanner = R"({"PromoDatas": [{"Image": "a.png", "Event": "start"}]})";

class PromotionsTest : public OnlineTest<GameTest> {
protected:
    /// The name of the promotion that is ready, or "none".
    std::string Fetch() {
        // A list rather than a single name, so that a callback that comes twice or not at all is
        // noticed.
        std::vector<std::string> names;
        const engine::Tracked owner;
        engine::StartRoutine(owner, FetchPromotion([&names](const std::optional<Promotion>& p_promotion) {
                                 names.push_back(p_promotion ? p_promotion->Data.Name : "none");
                             }));
        Wait(0.2f);
        EXPECT_EQ(names.size(), 1u);
        return names.at(0);
    }

    void ExpectNothingOnANewDevice() {
        // Without this, a mark left by an earlier run could make the answer "none" for the wrong
        // reason.
        engine::Preferences::DeleteAll();
        EXPECT_EQ(Fetch(), "none");
    }
};

TEST_F(PromotionsTest, EachPromotionComesOnceAndAtItsMoment) {
    m_server.Serve("/promo/a.png", {Png(8, 4)});
    // The entries are null, one without a picture, one for a race, and four for the start. The
    // first of those four has no name and is known by its picture, "a.png".
    m_server.Serve(kListPath, {R"({"PromoDatas": [null, {"Name": "no image", "Event": "start"},
        {"Name": "city", "Image": "a.png", "Event": "01_san_francisco"},
        {"Image": "a.png", "Event": "start"},
        {"Name": "photo", "Image": "a.jpg", "Event": "start"},
        {"Name": "second", "Image": "a.png", "Event": "start"},
        {"Name": "third", "Image": "a.png", "Event": "start"}]})"});
    EXPECT_EQ(Fetch(), "a.png");
    // Only the list and the chosen picture are requested, not the pictures of the entries behind
    // it.
    EXPECT_THAT(m_server.TakeRequestLines(), ElementsAre("GET /promo/promo_data.json", "GET /promo/a.png"));
    EXPECT_EQ(engine::Preferences::GetInt("_HasSeenPromo@a.png"), 1);
    EXPECT_EQ(Fetch(), "none") << "a picture that is no PNG uses up its turn";
    EXPECT_EQ(engine::Preferences::GetInt("_HasSeenPromo@photo"), 1);
    // "photo" failed but was marked, so the turn passes to the next entry.
    EXPECT_EQ(Fetch(), "second");

    // The race changes the moment: "city" now fits, while "third" is still unseen but waits for
    // "start", so the Fetch after "city" finds nothing.
    StaticData::SetRace(GameItemContainer::Instance().GetRaceById("san_francisco_02"));
    EXPECT_EQ(Fetch(), "city");
    EXPECT_EQ(Fetch(), "none");
}

TEST_F(PromotionsTest, OnlyAWholeWebAddressLeavesTheBase) {
    const auto list = ParsePromoArray(R"({"PromoDatas": [{"Image": "/etc/a.png"}, {"Image": "//host/a.png"},
        {"Image": "../a.png"}, {"Image": "file:///a.png"}, {"Image": "http a.png"}, {"Image": 7},
        {"Image": "https://example.org/a.png"}]})");
    const auto below = [this](const char* p_path) {
        return Field(&PromoData::Image, m_server.Url("/promo/") + p_path);
    };
    // Seven entries give five: the one with ".." and the number are dropped. Leading slashes are
    // cut, so "//host/a.png" cannot name another host, and "file:" becomes a plain name below the
    // base.
    EXPECT_THAT(list, ElementsAre(below("etc/a.png"), below("host/a.png"), below("file:///a.png"),
                                  below("http%20a.png"), Field(&PromoData::Image, "https://example.org/a.png")));
}

TEST_F(PromotionsTest, EachFaultOfTheListEndsInOneFailure) {
    m_server.Serve("/promo/a.png", {Png(8, 4)});
    ForEachFault(kListPath, kOneBanner, [this] { ExpectNothingOnANewDevice(); });

    // Nested 100000 arrays deep, which could exhaust the stack of a parser that recurses for each
    // level.
    const std::string deep = R"({"PromoDatas": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& body :
         std::vector<std::string>{"", R"({"PromoDatas": [)", "[]", R"({"PromoDatas": 1})", deep}) {
        m_server.Serve(kListPath, {body});
        ExpectNothingOnANewDevice();
        // Warnings pile up until they are taken, so the first pass also shows that the faults
        // above logged none.
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("PE:"))) << body.substr(0, 20);
    }
}

TEST_F(PromotionsTest, EachFaultOfTheBannerEndsInOneFailureAndItStaysSeen) {
    const std::string png = Png(8, 4);
    m_server.Serve(kListPath, {kOneBanner});
    ForEachFault("/promo/a.png", png, [this] { ExpectNothingOnANewDevice(); });

    // Nothing, text, a PNG cut after 40 bytes, and a whole PNG that is refused although only its
    // width of 2049 is unusual.
    for (const std::string& body : {std::string(), std::string("<html>"), png.substr(0, 40), Png(2049, 1)}) {
        m_server.Serve("/promo/a.png", {body});
        ExpectNothingOnANewDevice();
        // The marks were erased just before the fetch, so this one was set by the failed fetch
        // itself.
        EXPECT_EQ(engine::Preferences::GetInt("_HasSeenPromo@a.png"), 1);
    }
}

}  // namespace
}  // namespace velmora
