#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Callback.h"

namespace engine {

struct RoutineTask;

/// Work that ends on a later step: a started routine, a delayed call, a scene load. A routine can `co_await` it, and
/// goes on at once when it has ended already. A default-constructed one has ended.
class Operation {
public:
    enum class Status { Running, Succeeded, Failed, Stopped };

    Operation() = default;
    /// A running operation, for the caller to `Finish`.
    static Operation Begin();

    bool IsRunning() const { return m_status && *m_status == Status::Running; }
    bool IsDone() const { return !IsRunning(); }
    bool HasFailed() const { return m_status && *m_status == Status::Failed; }
    /// Only the first end counts.
    void Finish(Status p_status = Status::Succeeded) const;
    /// A routine is not resumed again, and a delayed call is not made. A routine may stop itself.
    void Stop() const { Finish(Status::Stopped); }

    bool operator==(const Operation&) const = default;

private:
    std::shared_ptr<Status> m_status;
};

/// Resumes on the next step, after every `Update`.
struct NextFrame {};

/// Resumes late in this step, after `LateUpdate` and the contacts.
struct EndOfFrame {};

/// Resumes once this much engine time has passed, and never within the same step.
struct Seconds {
    explicit Seconds(float p_duration) : duration(p_duration) {}
    float duration;
};

/// As `Seconds`, but it ignores the time scale.
struct RealSeconds {
    explicit RealSeconds(float p_duration) : duration(p_duration) {}
    float duration;
};

/// A coroutine that can `co_await` the waits above, an `Operation`, or another routine (which runs as a part of it).
/// It does nothing until it is started. Pass arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& p_other) noexcept : m_frame(std::exchange(p_other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& p_other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_frame); }

private:
    friend class Scheduler;

    explicit Routine(Frame p_frame) : m_frame(p_frame) {}

    Frame m_frame;
};

struct Routine::promise_type {
    struct Pause {
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Rethrows in the waiting routine what the inner one threw.
    struct Call {
        RoutineTask* task;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    Pause await_transform(NextFrame) const;
    Pause await_transform(EndOfFrame) const;
    Pause await_transform(Seconds p_wait) const;
    Pause await_transform(RealSeconds p_wait) const;
    Pause await_transform(const Operation& p_operation) const;
    Call await_transform(Routine&& p_inner) const;

    RoutineTask* task = nullptr;
};

/// Runs a routine at once up to its first wait. It ends with its owner. Components use `Component::Start`.
Operation StartRoutine(const Tracked& p_owner, Routine p_routine);
void StopRoutines(const Tracked& p_owner);

/// Makes the call after a delay in engine time, unless its owner has died. It needs no active object.
Operation CallLater(float p_delay, Callback<> p_call);
Operation CallRepeating(float p_delay, float p_interval, Callback<> p_call);
/// Cancels the waiting calls that are equal to this one: `CancelCalls({this, &Banner::Hide})`.
void CancelCalls(const Callback<>& p_call);
void CancelAllCalls(const Tracked& p_owner);

}  // namespace engine
