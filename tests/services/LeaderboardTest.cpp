/*
 * Sends leaderboard requests to the fixture's server and checks what goes out and what comes back.
 * Three outcomes are kept apart: a call that returns false sends nothing and gets no callback, an
 * empty optional means that no usable reply came, and a filled one may still carry the server's
 * own error. The environment value that goes into the signatures is set in the fixture's
 * constructor, before a test body creates a service.
 */
#include "services/OnlineTest.h"
#include "services/leaderboard/VelmoraServices.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

constexpr const char* kBoard = R"({"success": true, "error": null, "data": {
    "current": {"id": "me", "position": 2, "time": "250", "car": "fury"},
    "list": [{"id": "a", "position": 1, "time": "200", "car": "cruiser"}]}})";

class LeaderboardTest : public OnlineTest<GameTest> {
protected:
    LeaderboardTest() { ::setenv("VELMORA_APP_SECRET", "pepper", 1); }

    // The time is above 4294967295, so it would not fit in 32 bits, and the accented letter puts
    // the text encoding to the test.
    static SetScoreRequest Score() { return {"me", "tok", "niterói", 5000000000, "fury", "pc"}; }
    static GetScoreRequest Friends() { return {"me", "tok", "atacama_01", {"a", "b"}}; }

    // Refers to the caller's vector, which must outlive the request. Each run of the callback adds
    // an entry, so a second reply would be noticed.
    static ILeaderboardService::OnReply Into(std::vector<std::optional<ReturnWS>>& p_replies) {
        return [&p_replies](const std::optional<ReturnWS>& p_reply) { p_replies.push_back(p_reply); };
    }

    /// A request that is refused is its own report of failure, and gets no callback.
    void ExpectOneFailure() {
        std::vector<std::optional<ReturnWS>> replies;
        // The service is a temporary and is gone before the wait begins, so a request that was
        // sent has to finish without it.
        const bool wasSent = VelmoraServices().getScore(Friends(), Into(replies));
        Wait(0.2f);
        EXPECT_EQ(replies.size(), wasSent ? 1u : 0u);
        EXPECT_TRUE(replies.empty() || !replies[0]);
    }
};

TEST_F(LeaderboardTest, BothRequestsAreSignedJsonPosts) {
    std::vector<std::optional<ReturnWS>> replies;
    VelmoraServices service;
    EXPECT_TRUE(service.setScore(Score(), Into(replies)));
    // Waiting between the two calls fixes the order in which the server sees them.
    Wait(0.1f);
    EXPECT_TRUE(service.getScore(Friends(), Into(replies)));
    Wait(0.1f);

    const auto requests = m_server.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The digests are md5sum's, of "metokniterói5000000000furypcpepper" and "metokatacama_01a;b;pepper".
    EXPECT_EQ(requests[0].line, "POST /v1/setScore");
    // The digest is taken over the plain letter, while the body carries it as a JSON escape.
    EXPECT_EQ(requests[0].body, R"({"hash":"5a8fab1ef9ba6b92396368dff082bcc6","fbid":"me","token":"tok",)"
                                R"("track":"niter\u00f3i","time":5000000000,"car":"fury","platform":"pc"})");
    EXPECT_EQ(requests[1].line, "POST /v1/getScore");
    EXPECT_EQ(requests[1].body, R"({"hash":"73c23e011fa47662a127da67c7ffffc0","fbid":"me","token":"tok",)"
                                R"("track":"atacama_01","friends":["a","b"]})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
        // The body goes out with its length known and without first asking the server to continue.
        EXPECT_FALSE(request.headers.contains("Expect") || request.headers.contains("Transfer-Encoding"));
    }
}

TEST_F(LeaderboardTest, OverlappingCallsEachGetTheirOwnReply) {
    m_server.Serve("/v1/getScore", {kBoard});
    m_server.Serve("/v1/setScore",
                   {R"({"success": false, "error": {"code": 2, "description": "There is invalid hash."}})"});
    std::vector<std::optional<ReturnWS>> first, second, set;
    VelmoraServices service;
    // All three calls are made before the first wait, with the set between the two gets, so a
    // reply handed to the wrong callback would show.
    service.getScore(Friends(), Into(first));
    service.setScore(Score(), Into(set));
    service.getScore(Friends(), Into(second));
    Wait(0.2f);

    ASSERT_TRUE(first.size() == 1 && second.size() == 1 && set.size() == 1);
    const Leaderboard& board = std::get<Leaderboard>(first[0].value().data);
    EXPECT_TRUE(board.IsValid());
    // Times travel as text in milliseconds: "250" becomes 0.25, which a double holds exactly, so
    // no tolerance is needed.
    EXPECT_EQ(board.current.value().GetTimeInSeconds(), 0.25);
    EXPECT_EQ(board.list.value().at(0), (LeaderboardEntry{"a", 1, "200", "cruiser"}));
    EXPECT_EQ(board, std::get<Leaderboard>(second[0].value().data));
    // A refusal by the server is still a reply: the optional is filled and the error lies inside
    // it.
    EXPECT_FALSE(set[0].value().success);
    EXPECT_EQ(set[0]->error.code, 2);
    EXPECT_EQ(set[0]->error.description, ReturnWS::FromError(ErrorType::InvalidHash).error.description);
}

TEST_F(LeaderboardTest, AnIncompleteRequestIsRefused) {
    std::vector<std::optional<ReturnWS>> replies;
    // Each of the three calls lacks one thing: the platform, the friends, or the value to sign
    // with.
    EXPECT_FALSE(VelmoraServices().setScore({"me", "tok", "atacama_01", 1, "fury", ""}, Into(replies)));
    EXPECT_FALSE(VelmoraServices().getScore({"me", "tok", "atacama_01", {}}, Into(replies)));
    EXPECT_FALSE(VelmoraServices({m_server.Url(), ""}).setScore(Score(), Into(replies)));
    Wait(0.2f);
    EXPECT_TRUE(replies.empty() && m_server.TakeRequests().empty());
}

TEST_F(LeaderboardTest, ASignatureCoversEveryField) {
    const HashProvider provider("pepper");
    SetScoreRequest request = Score();
    EXPECT_FALSE(provider.ValidateHash(request));
    request.hash = provider.BuildHash(request);
    EXPECT_TRUE(provider.ValidateHash(request));
    for (std::string* field : {&request.fbid, &request.token, &request.track, &request.car, &request.platform}) {
        // One letter more must break the match with the hash built before. It is taken off again
        // afterwards, so the next turn differs from the signed request in a single field.
        field->push_back('x');
        EXPECT_FALSE(provider.ValidateHash(request));
        field->pop_back();
    }
}

TEST_F(LeaderboardTest, EachFaultEndsInOneFailure) {
    ForEachFault("/v1/getScore", kBoard, [this] { ExpectOneFailure(); });

    // A parser that calls itself for each bracket could run out of stack on 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& body : std::vector<std::string>{
             "", R"({"success": tr)", "[]", R"({"success": true})", R"({"success": true, "data": {"list": [7]}})",
             R"({"error": {"code": 1e99}})", R"({"data": )" + deep + "}"}) {
        // Sixty characters are enough to tell the cases apart without printing 200000 brackets.
        SCOPED_TRACE(body.substr(0, 60));
        m_server.Serve("/v1/getScore", {body});
        ExpectOneFailure();
    }
}

}  // namespace
}  // namespace velmora
