#pragma once

#include <functional>
#include <variant>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "framework/events/Signal.h"

namespace Fenwold::Util {

/// A way into the frame loop for what is not a component: plain objects, static code and other threads.
///
/// Any thread may use the `Invoke...` calls, and `StartCoroutine` with a delegate. There they only queue a request and
/// answer an operation that has ended; give them commands without an owner, as owners belong to the main thread.
class EventProxy {
public:
    using Command = engine::Callback<>;
    using CoroutineDelegate = std::function<engine::Routine()>;
    using Wait = std::variant<engine::NextFrame, engine::EndOfFrame, engine::Seconds, engine::RealSeconds>;
    using Owner = engine::Handle<engine::Component>;

    /// The start-up hook: makes the host and records the calling thread as the main one. Where no hook has run, as
    /// in a test, the first use does this.
    static void InitializeInstance();
    static bool InstanceExists();

    /// Throws on any thread but the main one.
    static engine::Operation StartCoroutine(engine::Routine p_routine);
    /// The delegate is called on the main thread.
    static void StartCoroutine(CoroutineDelegate p_delegate);
    static engine::Operation Invoke(const CoroutineDelegate& p_delegate) { return StartCoroutine(p_delegate()); }
    static void StopCoroutine(const engine::Operation& p_routine) { p_routine.Stop(); }
    static void StopAllCoroutines();
    static engine::Operation WaitForRealSeconds(float p_time);

    static engine::Operation InvokeNextFrame(Command p_command);
    static engine::Operation InvokeNextFrame(Owner p_owner, Command p_command);
    static engine::Operation InvokeAtEndOfFrame(Command p_command);
    static engine::Operation InvokeAtEndOfFrame(Owner p_owner, Command p_command);
    static engine::Operation InvokeLater(float p_time, Command p_command, bool p_ignoreTimeScale = false);
    static engine::Operation InvokeLater(Owner p_owner, float p_time, Command p_command);
    static engine::Operation InvokeLater(Wait p_wait, Command p_command);
    static engine::Operation InvokeLater(Owner p_owner, Wait p_wait, Command p_command);

    /// At once on the main thread, unless forced; otherwise in the host's next `Update`.
    static void InvokeInMainThread(Command p_command, bool p_forceNextFrame = false);

    static inline Messaging::Signal<> OnUpdate;
    static inline Messaging::Signal<> OnLateUpdate;
    static inline Messaging::Signal<> OnApplicationHasFocus;
    static inline Messaging::Signal<> OnApplicationLostFocus;
    static inline Messaging::Signal<> OnApplicationPaused;
    static inline Messaging::Signal<> OnApplicationResumed;
};

}  // namespace Fenwold::Util
