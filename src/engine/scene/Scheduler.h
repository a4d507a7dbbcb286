#pragma once

#include "engine/scene/Routine.h"

namespace engine {

/// Resumes routines and makes delayed calls, each in the order in which they were started. Only the engine calls this.
class Scheduler {
public:
    static void RunAfterUpdate();
    static void RunEndOfFrame();
    static void StopEverything();

    static Operation Start(const Tracked& p_owner, Routine p_routine);
    static void Push(RoutineTask& p_task, Routine p_routine);

private:
    static void Resume(RoutineTask& p_task);
    static void RunRoutines(bool p_endOfFrame);
};

}  // namespace engine
