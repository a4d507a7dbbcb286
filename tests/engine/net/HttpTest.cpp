/*
 * Sends requests to a server on the loopback interface and checks the answers that Http hands to
 * its callbacks. Send only starts a transfer; the answer arrives later, while the engine steps or
 * FinishTransfers runs. Most tests go through Get, which turns that into a plain call with a
 * result, and those about overlapping requests or owners call Send themselves.
 */
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HttpTest : public EngineTest {
protected:
    static HttpResponse Get(const std::string& p_url, float p_timeoutSeconds = 120.0f) {
        std::vector<HttpResponse> answers;
        // The callback refers to a local vector, so the transfer has to finish before this
        // function returns.
        Http::Send({.url = p_url, .timeoutSeconds = p_timeoutSeconds},
                   [&answers](const HttpResponse& p_response) { answers.push_back(p_response); });
        EXPECT_THAT(answers, IsEmpty()) << "answered before a poll";
        FinishTransfers();
        EXPECT_EQ(answers.size(), 1u) << p_url;
        // at() throws when no answer came, which ends the test instead of reading past an empty
        // vector.
        return answers.at(0);
    }

    void Redirect(const std::string& p_path, const std::string& p_to) {
        // X-Hop marks the answer of the redirect itself, so a test can tell whether its headers
        // leak into the final response.
        m_server.Serve(p_path, {.status = 302, .headers = {{"Location", p_to}, {"X-Hop", "1"}}});
    }

    LoopbackServer m_server;
};

TEST_F(HttpTest, ARedirectIsFollowedButNotForEver) {
    Redirect("/old", "/new");
    // The explicit length keeps the zero byte and what follows it, which a plain literal would
    // lose.
    m_server.Serve("/new", {.body = std::string("a\0b", 3), .headers = {{"Last-Modified", "today"}}});
    const HttpResponse response = Get(m_server.Url("/old"));
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    EXPECT_EQ(response.Header("last-modified"), "today");
    EXPECT_EQ(response.Header("X-Hop"), std::nullopt);

    Redirect("/loop", "/loop");
    EXPECT_THAT(Get(m_server.Url("/loop")).error, HasSubstr("redirects"));
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreSpokenAlsoAfterARedirect) {
    WriteContent("secret.txt", "secret");
    // Cutting off "http" leaves the text from "://" on, ready for another scheme to be put in
    // front.
    const std::string host = m_server.Url().substr(std::string_view("http").size());
    for (const std::string& url : {"file://" + (TempFolder() / "content/secret.txt").string(), "ftp" + host}) {
        Redirect("/away", url);
        for (const HttpResponse& response : {Get(url), Get(m_server.Url("/away"))}) {
            EXPECT_EQ(response.error, "Unsupported protocol") << url;
            EXPECT_THAT(response.body, IsEmpty());
        }
    }
}

TEST_F(HttpTest, NothingIsSentToAServerWhoseCertificateIsUnknown) {
    LoopbackServer impostor(LoopbackServer::Protocol::SelfSignedHttps);
    impostor.Serve("/", {"hello"});
    EXPECT_THAT(Get(impostor.Url("/")).error, HasSubstr("peer certificate"));
    // The handshake fails before the request is sent, so the server has none to show.
    EXPECT_THAT(impostor.TakeRequests(), IsEmpty());
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherTheGameNorAnotherAndTimesOut) {
    m_server.Serve("/stall", {.fault = LoopbackServer::Fault::Stall});
    EXPECT_THAT(Get(m_server.Url("/stall"), 0.2f).error, HasSubstr("Timeout"));

    m_server.Serve("/quick", {"quick"});
    std::vector<std::string> bodies;
    // The stalled request goes first and has a long timeout. If the second had to wait for it, the
    // first body to arrive would not be "quick".
    for (const char* path : {"/stall", "/quick"}) {
        Http::Send({.url = m_server.Url(path), .timeoutSeconds = 120.0f},
                   [&bodies](const HttpResponse& p_response) { bodies.push_back(p_response.body); });
    }
    while (bodies.empty()) {
        Step();
    }
    EXPECT_THAT(bodies, ElementsAre("quick"));
    EXPECT_TRUE(Http::IsBusy());
}

TEST_F(HttpTest, AnAnswerForADeadOwnerIsDropped) {
    auto owner = std::make_unique<Tracked>();
    Http::Send({.url = m_server.Url("/")}, {owner.get(), [](const HttpResponse&) { ADD_FAILURE(); }});
    // The owner dies after Send but before any poll, so the answer is still to come when its owner
    // is gone.
    owner.reset();
    FinishTransfers();
}

TEST(HttpDate, OnlyADateThatTheClockCanHoldIsRead) {
    using namespace std::chrono;
    EXPECT_TRUE(Http::ParseDate("Sun, 01 Mar 2026 12:00:01 GMT") == UtcTime(sys_days(2026y / 3 / 1) + 12h + 1s));
    // The last text has the right form, but its year is beyond the range of the clock.
    for (const char* text : {"", "soon", "Sun, 01 Mar 99999999 12:00:00 GMT"}) {
        EXPECT_FALSE(Http::ParseDate(text)) << text;
    }
}

}  // namespace
}  // namespace engine
