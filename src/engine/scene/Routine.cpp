/*
 * Runs coroutines and delayed calls in steps, on two global lists. A started routine becomes a
 * task that runs at once to its first wait; each co_await records on the task what it waits for,
 * and the scheduler's later passes resume it when that is due. Nested routines form a stack in one
 * task, of which only the innermost runs. Stopping merely marks an Operation as ended, and the
 * passes remove ended entries when they finish, so running code can stop itself or others.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeInfo.h"

namespace engine {

/// A started routine, with the routines that it is waiting in.
struct RoutineTask {
    enum class Wait { None, Time, RealTime, EndOfFrame, Operation };

    // Inner routines go first, since they may refer to locals in the frames of those that called
    // them. A vector alone does not promise that order.
    ~RoutineTask() {
        while (!stack.empty()) {
            stack.pop_back();
        }
    }

    // A dead owner ends the task even while its operation still says Running; DropEndedTasks then
    // marks it Stopped.
    bool HasEnded() const { return operation.IsDone() || !owner.IsAlive(); }

    Lifetime owner;
    // Kept apart from the owner, which may be gone by the time a failure is logged.
    const std::type_info* ownerType = nullptr;
    Operation operation = Operation::Begin();
    // Outermost first; the last one is the one to resume.
    std::vector<Routine> stack;
    // Carries an exception from a routine that has just ended to the one awaiting it, or to the
    // log if there is none.
    std::exception_ptr error;

    Wait wait = Wait::None;
    std::int64_t waitFrame = 0;
    double due = 0.0;
    Operation awaited;
};

namespace {

/// Steps are 1/60 s and waits are written in decimals, so a wait that ends exactly on a step needs some slack.
constexpr double kTimeSlack = 1e-6;

struct DelayedCall {
    Callback<> call;
    Operation operation;
    double due = 0.0;
    float interval = 0.0f;
};

// Held by pointer, so that a task stays in place when a running routine starts others and the list
// grows.
std::vector<std::unique_ptr<RoutineTask>> g_tasks;
std::vector<DelayedCall> g_calls;

Routine::promise_type::Pause BeginWait(RoutineTask& p_task, RoutineTask::Wait p_wait, double p_due = 0.0) {
    p_task.wait = p_wait;
    p_task.waitFrame = Time::Frame();
    // For NextFrame the due time is just below zero, so only the frame number in IsDue holds it
    // back.
    p_task.due = p_due - kTimeSlack;
    return {};
}

bool IsDue(const RoutineTask& p_task) {
    switch (p_task.wait) {
        case RoutineTask::Wait::Time:
            // The frame test makes even a wait of zero seconds last until a later step.
            return Time::Frame() > p_task.waitFrame && Time::PreciseNow() >= p_task.due;
        case RoutineTask::Wait::RealTime:
            return Time::Frame() > p_task.waitFrame && Time::PreciseRealNow() >= p_task.due;
        case RoutineTask::Wait::Operation:
            // There is no frame test here, so a routine can go on in the same pass in which an
            // earlier one ended the operation.
            return p_task.awaited.IsDone();
        default:
            return false;
    }
}

void LogFailure(RoutineTask& p_task) {
    try {
        std::rethrow_exception(std::exchange(p_task.error, nullptr));
    } catch (const std::exception& error) {
        LogError("a routine of {}: {}", ShortTypeName(*p_task.ownerType), error.what());
    }
}

void MakeDueCalls() {
    // Calls added by the calls made here wait for the next pass.
    const std::size_t count = g_calls.size();
    for (std::size_t index = 0; index < count; ++index) {
        DelayedCall& waiting = g_calls[index];
        if (waiting.operation.IsDone() || !waiting.call) {
            waiting.operation.Stop();
            continue;
        }
        if (Time::PreciseNow() < waiting.due - kTimeSlack) {
            continue;
        }
        // Counted from the last due time and not from now, so lateness does not add up: with an
        // interval of 0.5, a call due at 2.0 but made at 2.01 is next due at 2.5. A pass makes
        // each call at most once, even if several intervals have gone by.
        waiting.due += waiting.interval;
        if (waiting.interval <= 0.0f) {
            // A single call has already succeeded when it runs, whether or not it throws.
            waiting.operation.Finish();
        }
        try {
            waiting.call();
        } catch (const std::exception& error) {
            LogError("a delayed call: {}", error.what());
        }
    }
    std::erase_if(g_calls, [](const DelayedCall& p_call) { return p_call.operation.IsDone(); });
}

/// Frames are freed only here, between routines, so never while they run.
void DropEndedTasks() {
    // Freeing a frame runs the destructors of its locals, which may start or stop routines. So the
    // size is read anew each time, and emptied slots stay until the end.
    for (std::size_t index = 0; index < g_tasks.size(); ++index) {
        if (g_tasks[index]->HasEnded()) {
            g_tasks[index]->operation.Stop();
            g_tasks[index].reset();
        }
    }
    std::erase(g_tasks, nullptr);
}

}  // namespace

Operation Operation::Begin() {
    Operation operation;
    operation.m_status = std::make_shared<Status>(Status::Running);
    return operation;
}

void Operation::Finish(Status p_status) const {
    if (IsRunning()) {
        *m_status = p_status;
    }
}

Routine& Routine::operator=(Routine&& p_other) noexcept {
    // The old frame is destroyed with this temporary, after the new one is in place; assigning a
    // routine to itself keeps its frame.
    Routine replaced(std::move(p_other));
    std::swap(m_frame, replaced.m_frame);
    return *this;
}

Routine::~Routine() {
    if (m_frame) {
        m_frame.destroy();
    }
}

void Routine::promise_type::Call::await_resume() const {
    // Taking the error out of the task lets the waiting routine catch it and carry on as normal.
    if (task->error) {
        std::rethrow_exception(std::exchange(task->error, nullptr));
    }
}

void Routine::promise_type::unhandled_exception() const {
    task->error = std::current_exception();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) const {
    return BeginWait(*task, RoutineTask::Wait::Time);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(EndOfFrame) const {
    return BeginWait(*task, RoutineTask::Wait::EndOfFrame);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds p_wait) const {
    return BeginWait(*task, RoutineTask::Wait::Time, Time::PreciseNow() + p_wait.duration);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RealSeconds p_wait) const {
    return BeginWait(*task, RoutineTask::Wait::RealTime, Time::PreciseRealNow() + p_wait.duration);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Operation& p_operation) const {
    if (p_operation.IsDone()) {
        // An ended operation causes no pause, unless the task itself has ended, as when a routine
        // stops itself and then awaits its own operation. It then suspends and is not resumed.
        return {!task->HasEnded()};
    }
    task->awaited = p_operation;
    return BeginWait(*task, RoutineTask::Wait::Operation);
}

Routine::promise_type::Call Routine::promise_type::await_transform(Routine&& p_inner) const {
    // No wait is recorded, so the loop in Resume goes straight on with the inner routine, and
    // later with this one. An empty routine is not pushed, and this one continues at once.
    Scheduler::Push(*task, std::move(p_inner));
    return {task};
}

void Scheduler::Push(RoutineTask& p_task, Routine p_routine) {
    if (p_routine) {
        p_routine.m_frame.promise().task = &p_task;
        p_task.stack.push_back(std::move(p_routine));
    }
}

Operation Scheduler::Start(const Tracked& p_owner, Routine p_routine) {
    RoutineTask& task = *g_tasks.emplace_back(std::make_unique<RoutineTask>());
    task.owner = p_owner.GetLifetime();
    task.ownerType = &typeid(p_owner);
    Push(task, std::move(p_routine));
    Resume(task);
    return task.operation;
}

void Scheduler::Resume(RoutineTask& p_task) {
    p_task.wait = RoutineTask::Wait::None;
    // Goes on without a pause as routines call and return, until one waits, the outermost ends or
    // the task is stopped. If A awaits B and B returns, B is popped and A resumes in the same
    // call.
    while (p_task.wait == RoutineTask::Wait::None && !p_task.stack.empty() && !p_task.HasEnded()) {
        const Routine::Frame frame = p_task.stack.back().m_frame;
        frame.resume();
        if (frame.done()) {
            p_task.stack.pop_back();
        }
    }
    // An error left at this point was caught by no routine on the stack.
    if (p_task.error) {
        LogFailure(p_task);
        p_task.operation.Finish(Operation::Status::Failed);
    } else if (p_task.stack.empty()) {
        p_task.operation.Finish();
    }
}

void Scheduler::RunRoutines(bool p_endOfFrame) {
    // Routines started during the pass have already run to their first wait, and are next looked
    // at in a later pass.
    const std::size_t count = g_tasks.size();
    for (std::size_t index = 0; index < count; ++index) {
        RoutineTask& task = *g_tasks[index];
        if (!task.HasEnded() && (p_endOfFrame ? task.wait == RoutineTask::Wait::EndOfFrame : IsDue(task))) {
            Resume(task);
        }
    }
    DropEndedTasks();
}

void Scheduler::RunAfterUpdate() {
    // Calls come first, so a routine that awaits a delayed call resumes in the same step.
    MakeDueCalls();
    RunRoutines(false);
}

void Scheduler::RunEndOfFrame() {
    RunRoutines(true);
}

void Scheduler::StopEverything() {
    for (const std::unique_ptr<RoutineTask>& task : g_tasks) {
        task->operation.Stop();
    }
    DropEndedTasks();
    g_calls.clear();
}

Operation StartRoutine(const Tracked& p_owner, Routine p_routine) {
    return Scheduler::Start(p_owner, std::move(p_routine));
}

void StopRoutines(const Tracked& p_owner) {
    for (const std::unique_ptr<RoutineTask>& task : g_tasks) {
        // Slots are empty while DropEndedTasks is freeing frames, and a destructor may lead here.
        if (task && task->owner == p_owner.GetLifetime()) {
            task->operation.Stop();
        }
    }
}

Operation CallLater(float p_delay, Callback<> p_call) {
    return CallRepeating(p_delay, 0.0f, std::move(p_call));
}

Operation CallRepeating(float p_delay, float p_interval, Callback<> p_call) {
    g_calls.push_back({std::move(p_call), Operation::Begin(), Time::PreciseNow() + p_delay, p_interval});
    return g_calls.back().operation;
}

void CancelCalls(const Callback<>& p_call) {
    for (const DelayedCall& waiting : g_calls) {
        if (waiting.call == p_call) {
            waiting.operation.Stop();
        }
    }
}

void CancelAllCalls(const Tracked& p_owner) {
    for (const DelayedCall& waiting : g_calls) {
        if (waiting.call.BelongsTo(p_owner)) {
            waiting.operation.Stop();
        }
    }
}

}  // namespace engine
