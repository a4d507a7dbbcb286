/*
 * Runs commands and routines on the main thread for callers that may be on other threads, through
 * a component that outlives scene changes. On the main thread a delayed command starts as a
 * routine on its owner at once. From another thread it goes into a locked queue, which the
 * component drains in Update or LateUpdate before it dispatches the matching signal. The first use
 * creates the component and records the calling thread as the main one, so it must happen there.
 */
#include "framework/events/EventProxy.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/Time.h"

namespace Fenwold::Util {
namespace {

/// The lock is re-entrant, so drained work may queue more, which then runs in the same drain.
template <class Item>
class LockedQueue {
public:
    void Push(Item p_item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(p_item));
    }

    /// When an item throws it is gone, and those behind it wait for the next drain.
    template <class Run>
    void Drain(Run p_run) {
        // Held for the whole drain, so a Push from another thread waits until the queue is empty
        // or an item throws.
        const std::lock_guard lock(m_mutex);
        while (!m_items.empty()) {
            Item item = std::move(m_items.front());
            m_items.pop_front();
            p_run(item);
        }
    }

private:
    std::recursive_mutex m_mutex;
    std::deque<Item> m_items;
};

struct InvokeLaterEntry {
    EventProxy::Owner owner;
    EventProxy::Wait wait;
    EventProxy::Command command;
};

LockedQueue<InvokeLaterEntry> g_mainThreadQueue;
LockedQueue<InvokeLaterEntry> g_mainThreadEndOfFrameQueue;
LockedQueue<EventProxy::CoroutineDelegate> g_coroutineQueue;

// Written once, before any other thread uses the proxy.
EventProxy::Owner g_instance;
std::thread::id g_mainThread;

// Both parameters are taken by value because the routine still needs them after its caller has
// returned.
engine::Routine InvokeLaterRoutine(EventProxy::Wait p_wait, EventProxy::Command p_command) {
    if (const auto* seconds = std::get_if<engine::Seconds>(&p_wait)) {
        co_await engine::Seconds(*seconds);
    } else if (const auto* realSeconds = std::get_if<engine::RealSeconds>(&p_wait)) {
        co_await engine::RealSeconds(*realSeconds);
    } else if (std::holds_alternative<engine::EndOfFrame>(p_wait)) {
        co_await engine::EndOfFrame{};
    } else {
        co_await engine::NextFrame{};
    }
    p_command();
}

engine::Routine WaitForRealSecondsRoutine(float p_time) {
    if (p_time > 0.0f) {
        co_await engine::RealSeconds(p_time);
    }
}

class EventProxyBehaviour : public engine::Component {
    void Update() override {
        g_mainThreadQueue.Drain([](const InvokeLaterEntry& p_entry) {
            // A next-frame entry has done its waiting in the queue, so it runs here whatever its
            // owner's state. Any other entry starts its wait only now: two seconds asked for on
            // another thread count from this Update. Its command is dropped if the owner is gone.
            if (std::holds_alternative<engine::NextFrame>(p_entry.wait)) {
                p_entry.command();
            } else if (p_entry.owner) {
                p_entry.owner->Start(InvokeLaterRoutine(p_entry.wait, p_entry.command));
            }
        });
        g_coroutineQueue.Drain([this](const EventProxy::CoroutineDelegate& p_delegate) { Start(p_delegate()); });
        EventProxy::OnUpdate.Dispatch();
    }

    void LateUpdate() override {
        // Entries from other threads run here, while the main thread's own end-of-frame commands
        // wait for engine::EndOfFrame in a routine.
        g_mainThreadEndOfFrameQueue.Drain([](const InvokeLaterEntry& p_entry) { p_entry.command(); });
        EventProxy::OnLateUpdate.Dispatch();
    }

    void OnApplicationFocus(bool p_focused) override {
        (p_focused ? EventProxy::OnApplicationHasFocus : EventProxy::OnApplicationLostFocus).Dispatch();
    }

    void OnApplicationPause(bool p_paused) override {
        (p_paused ? EventProxy::OnApplicationPaused : EventProxy::OnApplicationResumed).Dispatch();
    }
};

const EventProxy::Owner& Host() {
    // Tests the thread id and not the handle, so a host that is gone is not made again here.
    if (g_mainThread == std::thread::id()) {
        EventProxy::InitializeInstance();
    }
    return g_instance;
}

bool IsOnMainThread() {
    // Called for its side effect: until the proxy is initialized, g_mainThread matches no running
    // thread.
    Host();
    return std::this_thread::get_id() == g_mainThread;
}

}  // namespace

void EventProxy::InitializeInstance() {
    if (g_instance) {
        return;
    }
    engine::Object& host = engine::Object::Create("EventProxy");
    g_instance = host.Add<EventProxyBehaviour>();
    engine::KeepAcrossScenes(host);
    g_mainThread = std::this_thread::get_id();
}

bool EventProxy::InstanceExists() {
    // Asking creates the host if nothing has used the proxy yet, so false means that it existed
    // and is gone.
    return static_cast<bool>(Host());
}

engine::Operation EventProxy::StartCoroutine(engine::Routine p_routine) {
    // The caller gets an Operation for a started routine, which a queued start could not give.
    // Other threads use the delegate overload.
    if (!IsOnMainThread()) {
        throw std::logic_error("StartCoroutine with IEnumerator argument can only be called from the main thread");
    }
    return Host()->Start(std::move(p_routine));
}

void EventProxy::StartCoroutine(CoroutineDelegate p_delegate) {
    if (IsOnMainThread()) {
        Host()->Start(p_delegate());
    } else {
        // The delegate itself is queued, so the routine is also created on the main thread.
        g_coroutineQueue.Push(std::move(p_delegate));
    }
}

void EventProxy::StopAllCoroutines() {
    // Entries still waiting in the queues are not touched.
    Host()->StopAllRoutines();
}

engine::Operation EventProxy::WaitForRealSeconds(float p_time) {
    return StartCoroutine(WaitForRealSecondsRoutine(p_time));
}

engine::Operation EventProxy::InvokeNextFrame(Command p_command) {
    return InvokeNextFrame(Host(), std::move(p_command));
}

engine::Operation EventProxy::InvokeNextFrame(Owner p_owner, Command p_command) {
    return InvokeLater(p_owner, engine::NextFrame{}, std::move(p_command));
}

engine::Operation EventProxy::InvokeAtEndOfFrame(Command p_command) {
    return InvokeAtEndOfFrame(Host(), std::move(p_command));
}

engine::Operation EventProxy::InvokeAtEndOfFrame(Owner p_owner, Command p_command) {
    return InvokeLater(p_owner, engine::EndOfFrame{}, std::move(p_command));
}

engine::Operation EventProxy::InvokeLater(float p_time, Command p_command, bool p_ignoreTimeScale) {
    const Wait wait = p_ignoreTimeScale ? Wait(engine::RealSeconds(p_time)) : Wait(engine::Seconds(p_time));
    return InvokeLater(wait, std::move(p_command));
}

engine::Operation EventProxy::InvokeLater(Owner p_owner, float p_time, Command p_command) {
    return InvokeLater(p_owner, engine::Seconds(p_time), std::move(p_command));
}

engine::Operation EventProxy::InvokeLater(Wait p_wait, Command p_command) {
    return InvokeLater(Host(), p_wait, std::move(p_command));
}

engine::Operation EventProxy::InvokeLater(Owner p_owner, Wait p_wait, Command p_command) {
    if (IsOnMainThread()) {
        return p_owner->Start(InvokeLaterRoutine(p_wait, std::move(p_command)));
    }
    auto& queue = std::holds_alternative<engine::EndOfFrame>(p_wait) ? g_mainThreadEndOfFrameQueue : g_mainThreadQueue;
    queue.Push({p_owner, p_wait, std::move(p_command)});
    // Nothing has started yet, so a caller on another thread gets an empty Operation.
    return {};
}

void EventProxy::InvokeInMainThread(Command p_command, bool p_forceNextFrame) {
    if (!p_forceNextFrame && IsOnMainThread()) {
        p_command();
    } else {
        // With p_forceNextFrame even the main thread queues the command, so it does not run inside
        // this call.
        g_mainThreadQueue.Push({Host(), engine::NextFrame{}, std::move(p_command)});
    }
}

}  // namespace Fenwold::Util
