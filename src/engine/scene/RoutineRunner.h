#pragma once

#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

class Component;

/// One started routine, with the inner routines that it is waiting for.
class RoutineRun : public Tracked {
public:
    enum class Moment { UPDATE, FIXED_STEP, END_OF_FRAME };

    RoutineRun(Ref<Component> owner, Routine routine);

    bool IsLive() const { return GetLifetime().IsAlive(); }
    void Wait(Routine::Frame frame, RoutineWait wait);
    void Resume();
    void ResumeIfDue(Moment moment);
    void Stop();

private:
    bool IsDue(Moment moment) const;

    Ref<Component> m_owner;
    Routine m_routine;
    Routine::Frame m_waitingFrame;
    RoutineWait m_wait;
    int64_t m_waitingSince = 0;
    bool m_isExecuting = false;
};

/// Resumes routines in the order in which they were started. The engine's own.
class RoutineRunner {
public:
    RoutineHandle Add(Ref<Component> owner, Routine routine);
    static void TakeFirstStep(RoutineHandle added);
    void Run(RoutineRun::Moment moment);

private:
    std::vector<std::unique_ptr<RoutineRun>> m_runs;
};
