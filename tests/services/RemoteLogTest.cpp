/*
 * Tests that logged messages are held until their operation ends, and are posted as forms only if
 * it failed. The handler comes from a loaded scene, and its token from the environment. Posts lets
 * the transfers end and empties the server's record, so each call sees only what was sent since
 * the one before.
 */
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "services/OnlineTest.h"
#include "services/remote_log/LogglyOutputHandler.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using testing::IsEmpty;
using testing::StartsWith;
using Log = LogglyOutputHandler;
using Operation = LogglyEntry::LoggedOperation;

const std::string kToken = "00000000-1111-2222-3333-444444444444";

class RemoteLogTest : public OnlineTest<GameTest> {
protected:
    // Done in the constructor, so the variable is there before SetUp starts the application. The
    // final 1 replaces a value from the surrounding environment, as Posts expects exactly this
    // token in the path.
    RemoteLogTest() { ::setenv("VELMORA_LOG_TOKEN", kToken.c_str(), 1); }

    void AddHandler() { LoadScene("- {name: log, LogglyOutputHandler: {}}"); }

    std::vector<std::string> Posts() {
        Wait(0.1f);
        std::vector<std::string> bodies;
        for (const auto& request : m_server.TakeRequests()) {
            EXPECT_EQ(request.line, "POST /inputs/" + kToken + "/tag/http/");
            EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
            bodies.push_back(request.body);
        }
        return bodies;
    }
};

TEST_F(RemoteLogTest, OnlyAFailedOperationIsPosted) {
    AddHandler();
    Log::SetCurrentOperation(Operation::SplashScreenAuthentication);
    Log::Log("forgotten");
    // Success drops the held message: "forgotten" is missing here and also from the posts of the
    // failure below.
    Log::FinishOperation(true);
    EXPECT_THAT(Posts(), IsEmpty());

    // Logged before an operation is set, so it keeps the label None even though the later failure
    // sends it.
    Log::Log("early", "a");
    Log::SetCurrentOperation(Operation::SplashScreenAuthentication);
    // Holds characters that would break a form: "=" becomes %3D, "&" %26, the two UTF-8 bytes of
    // "é" %C3%A9, and the line break %0A.
    Log::Log("x=1&é", "b\nc");
    Log::FinishOperation(false);
    EXPECT_EQ(Log::CurrentOperation(), Operation::None);
    const std::string device = "&" + engine::Http::EncodeForm({{"Device_Model", engine::Platform::DeviceModel()}}) +
                               "&Device_UID=Unknown%20%28Android%29";
    // Each post has a connection of its own, so they may overtake each other.
    EXPECT_THAT(Posts(), testing::UnorderedElementsAre(
                             "OPERATION=None&Message=early&Stack_Trace=a" + device,
                             "OPERATION=SplashScreenAuthentication&Message=x%3D1%26%C3%A9&Stack_Trace=b%0Ac" + device));
    // A second failure has nothing left to send, since posting emptied the list.
    Log::FinishOperation(false);
    EXPECT_THAT(Posts(), IsEmpty());
}

TEST_F(RemoteLogTest, ReplacingAnUnfinishedOperationPostsAWarningWithTheCallStack) {
    Log::SetCurrentOperation(Operation::SplashScreenAuthentication);
    EXPECT_EQ(Log::CurrentOperation(), Operation::None) << "there is no handler yet";

    AddHandler();
    Log::SetCurrentOperation(Operation::SplashScreenAuthentication);
    // The single warning below names the operation set before this second handler came, so loading
    // it neither loses the operation nor doubles the post.
    AddHandler();
    Log::SetCurrentOperation(Operation::None);
    const std::vector<std::string> posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_THAT(posts[0], StartsWith("OPERATION=None&Message=%5BLogglyOutputHandler%5D%20Warning%3A%20changing%20"
                                     "operation%20from%20SplashScreenAuthentication%20to%20None&Stack_Trace="));
    EXPECT_THAT(posts[0], testing::HasSubstr("game_tests"));
    // %2F is an encoded slash; the call stack may name the program but not its path.
    EXPECT_FALSE(engine::Contains(posts[0], "%2F")) << "a folder's name was sent";
}

TEST_F(RemoteLogTest, TheTokenStaysOutOfTheConsoleWhateverGoesWrong) {
    AddHandler();
    // Sees lines of every level. The token is part of the request's path, so a message that quoted
    // the address would give it away.
    const engine::LogListener listener(
        [](engine::LogLevel, std::string_view p_line) { EXPECT_FALSE(engine::Contains(p_line, kToken)); });
    ForEachFault("/inputs/" + kToken + "/tag/http/", "ok", [this] {
        Log::Log("lost");
        Log::FinishOperation(false);
        Wait(0.1f);
    });
}

}  // namespace
}  // namespace velmora
