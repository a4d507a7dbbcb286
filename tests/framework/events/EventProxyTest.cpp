/*
 * Hands work to the event proxy from producer threads and from the test itself, then steps the
 * engine and checks where, when and in what order it ran. Work runs only while the engine steps,
 * so each test posts first, steps next and compares last.
 */
#include "framework/events/EventProxy.h"

#include <atomic>
#include <thread>

#include "support/EngineTest.h"

namespace Fenwold::Util {
namespace {

class EventProxyTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventProxy::InitializeInstance();
        Step();
    }
};

engine::Routine Count(int& p_counter) {
    ++p_counter;
    co_return;
}

// The counters are plain on purpose: ThreadSanitizer reports any work that runs off the main thread.
TEST_F(EventProxyTest, WorkFromSeveralThreadsAllRunsOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    std::array<int, kThreads> nextRound{};
    int others = 0;
    std::atomic<int> running = kThreads;

    // Declared after the counters, so on leaving the test the threads are joined before the
    // counters they refer to are destroyed.
    std::vector<std::jthread> producers;
    for (int& next : nextRound) {
        producers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // The round is copied because the loop moves on before the action runs. Comparing
                // it with the producer's own counter checks order per thread; no order between
                // threads is required.
                EventProxy::InvokeInMainThread([&next, round] { EXPECT_EQ(next++, round); });
                EventProxy::InvokeAtEndOfFrame([&] { ++others; });
                EventProxy::InvokeLater(0.05f, [&] { ++others; });
                // Passes a function that makes the routine, so Count is called later and not on
                // this thread.
                EventProxy::StartCoroutine([&] { return Count(others); });
            }
            --running;
        });
    }
    while (running > 0) {
        Step();
    }
    // Gives the last 0.05 second delays and anything still queued time to run.
    StepSeconds(0.2f);

    EXPECT_THAT(nextRound, testing::Each(kRounds));
    EXPECT_EQ(others, 3 * kThreads * kRounds);
}

TEST_F(EventProxyTest, ARoutineCannotBeStartedFromAnotherThread) {
    int started = 0;
    std::jthread([&] { EXPECT_THROW(EventProxy::StartCoroutine(Count(started)), std::logic_error); }).join();
    Step();
    EXPECT_EQ(started, 0);
}

TEST_F(EventProxyTest, AFailingActionLeavesTheRestForTheNextStep) {
    std::string order;
    EventProxy::OnUpdate.AddListener([&] { order += "U"; });
    EventProxy::InvokeInMainThread([&] { order += "1"; }, true);
    EventProxy::InvokeInMainThread([] { throw std::runtime_error("broken"); }, true);
    // The action is posted from inside another while the queue is being emptied, and still runs in
    // that same step, ahead of the update listeners: 1, then 3, then U.
    EventProxy::InvokeInMainThread([&] { EventProxy::InvokeInMainThread([&] { order += "3"; }, true); }, true);

    Step();
    EXPECT_EQ(order, "1");
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_EQ(order, "13U");
}

TEST_F(EventProxyTest, DelayedWorkOutlivesItsSceneAndCanIgnoreTheTimeScale) {
    std::string order;
    // At this scale the 0.5 second delay takes 2 real seconds, so the unscaled 1 second one
    // finishes first although it was posted later.
    engine::Time::SetScale(0.25f);
    EventProxy::InvokeLater(0.5f, [&] { order += "scaled"; });
    EventProxy::InvokeLater(
        1.0f, [&] { order += "real "; }, true);
    WriteContent("scenes/other.yaml", "- name: nothing");
    engine::Scenes::Load("other");
    StepSeconds(2.5f);
    EXPECT_EQ(order, "real scaled");
}

}  // namespace
}  // namespace Fenwold::Util
