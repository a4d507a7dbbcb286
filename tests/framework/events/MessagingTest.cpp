/*
 * Checks signals, the message router, the listener record and the debug messenger by the marks
 * their listeners leave. Listeners append to one shared string, so its content shows both who was
 * called and in what order. Heard empties that string when read, so each check sees only the marks
 * made since the previous one.
 */
#include <stdexcept>

#include "framework/debugging/DebugMessenger.h"
#include "framework/events/MessageRouter.h"
#include "support/EngineTest.h"

namespace Fenwold::Messaging {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MessagingTest : public engine::EngineTest, public engine::Tracked {
public:
    void First() { m_heard += "1"; }
    void Second() { m_heard += "2"; }
    void Refuse(std::string) { throw std::runtime_error("no"); }

protected:
    /// A listener that leaves this mark, whatever it is told.
    auto Mark(std::string p_mark) {
        // Takes any arguments, so one helper serves listeners of every message type. The mark is
        // copied, but the fixture is held by pointer.
        return [this, p_mark](const auto&...) { m_heard += p_mark; };
    }
    std::string Heard() { return std::exchange(m_heard, {}); }

    Signal<> m_signal;
    std::string m_heard;
};

TEST_F(MessagingTest, ASignalHoldsAListenerOnceAndAOnceListenerForOneDispatch) {
    m_signal.AddOnce(this, &MessagingTest::Second);
    m_signal.AddListener(this, &MessagingTest::First);
    m_signal.AddListener(this, &MessagingTest::First);
    m_signal.Dispatch();
    m_signal.Dispatch();
    // The first dispatch gives 12 and the second 1: the listener added twice is called once, and
    // the one-time listener comes after the lasting one although it was added earlier.
    EXPECT_EQ(Heard(), "121");

    m_signal.AddOnce(this, &MessagingTest::Second);
    // Clears the lasting listeners only, so the one-time listener still hears the next dispatch.
    m_signal.RemoveAllListeners();
    m_signal.Dispatch();
    EXPECT_EQ(Heard(), "2");
}

TEST_F(MessagingTest, ChangesDuringADispatchCountAtOnce) {
    // Runs first, while First is still waiting its turn. First is therefore never called, but
    // Second, added here, is reached in the same dispatch.
    m_signal.AddListener([this] {
        m_signal.RemoveListener(this, &MessagingTest::First);
        m_signal.AddListener(this, &MessagingTest::First);  // the pending removal wins
        m_signal.AddListener(this, &MessagingTest::Second);
    });
    m_signal.AddListener(this, &MessagingTest::First);
    m_signal.Dispatch();
    EXPECT_EQ(Heard(), "2");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("[AddUnique]"), HasSubstr("[AddUnique]")));
}

TEST_F(MessagingTest, AFailingListenerIsReportedAndTheNextOneIsCalled) {
    Signal<std::string> signal;
    signal.AddListener(this, &MessagingTest::Refuse);
    signal.AddListener(Mark("next"));
    signal.Dispatch("abc");
    EXPECT_EQ(Heard(), "next");
    // The report must include the argument passed and the text of the exception.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex(R"(\[Signal\] Error calling .*\(abc\): no)")));
}

TEST_F(MessagingTest, TheRouterCallsTypeThenValueThenGlobalListeners) {
    // A std::string rather than a literal, so that the deduced message type matches the one the
    // listeners name.
    const std::string go = "go";
    MessageRouter::AddGlobalListener(Mark("G"));
    MessageRouter::AddListener<std::string>(go, Mark("V"));
    MessageRouter::AddListener<std::string>(Mark("T"));
    MessageRouter::AddListener<std::string, int>(go, Mark("P"));
    const auto raiseAll = [&] {
        MessageRouter::RaiseMessage(go);
        MessageRouter::RaiseMessage(std::string("stop"));
        MessageRouter::RaiseMessage(go, 1);
        // The second argument is a float, not an int, so it matches no listener and adds no mark.
        MessageRouter::RaiseMessage(go, 1.0f);
        return Heard();
    };
    // The calls give TVG, TG, P and nothing. Messages with two arguments do not reach the global
    // listener.
    EXPECT_EQ(raiseAll(), "TVGTGP");

    MessageRouter::Reset();
    // Resetting itself reaches the global listener once. Afterwards the type and value listeners
    // for single strings are gone, while the global and the two-argument ones remain.
    EXPECT_EQ(Heard(), "G");
    EXPECT_EQ(raiseAll(), "GGP");

    MessageRouter::AddListener<std::string>(go, Mark("V"));
    EXPECT_EQ(raiseAll(), "VGGP");
}

TEST_F(MessagingTest, TheListenerRecordCountsRegistrations) {
    Debugging::DebugListenersEditorStrategy record;
    record.AddListener({"Goal", "Banner", "OnGoal"});
    record.AddListener({"Goal", "Banner", "OnGoal"});
    // No such method was recorded, so the count stays at 2 until the next removal.
    record.RemoveListener({"Goal", "Banner", "OnMiss"});
    record.RemoveListener({"Goal", "Banner", "OnGoal"});
    EXPECT_EQ(record.GetItems()->at(0).Count, 1);
    record.RemoveListener({"Goal", "Banner", "OnGoal"});
    EXPECT_TRUE(record.GetItems()->empty());
}

TEST_F(MessagingTest, TheMessengerNamesItsSenderAndRegistersSwitchesOnlyWhileItExists) {
    using Debugging::DebugMessenger;
    DebugMessenger::LogWarningFormat(this, "a {0} b {1}", "x");
    // The placeholder without an argument is printed as 0 instead of failing.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::MatchesRegex(R"(\[MessagingTest.*\] a x b 0)")));

    EXPECT_FALSE(DebugMessenger::CheckDebugActivation("fuel"));
    DebugMessenger& messenger = engine::Object::Create("messenger").Add<DebugMessenger>();
    EXPECT_TRUE(DebugMessenger::CheckDebugActivation("fuel"));
    // Asking about a name while the messenger exists adds a switch that starts active; turning it
    // off changes the next answer.
    messenger.DebugSettings.at(0).Active = false;
    EXPECT_FALSE(DebugMessenger::CheckDebugActivation("fuel"));
}

}  // namespace
}  // namespace Fenwold::Messaging
