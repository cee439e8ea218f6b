/*
 * Drives the started routines. A `RoutineRun` owns the outermost coroutine and remembers the
 * innermost frame that waits, with its wait; `Run` asks each one whether it is due at the given
 * moment and resumes it. Stopping ends the lifetime at once, while the list entry goes at the end
 * of a `Run`.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Time.h"
#include "engine/scene/Component.h"

RoutineRun::RoutineRun(Ref<Component> owner, Routine routine)
    : m_owner(owner)
    , m_routine(std::move(routine))
    , m_waitingFrame(m_routine.m_frame)
{
    if (m_waitingFrame) {
        m_waitingFrame.promise().run = this;
    } else {
        // An empty routine is over from the start, so its handle reads as false and no step is
        // taken.
        EndLifetime();
    }
}

void RoutineRun::Wait(Routine::Frame frame, RoutineWait wait)
{
    // This may be the frame of a nested routine; resuming it directly continues the chain at its
    // innermost point.
    m_waitingFrame = frame;
    m_wait = std::move(wait);
    m_waitingSince = Time::FrameCount();
}

void RoutineRun::Resume()
{
    // The owner may destroy itself in this step; its memory lasts until the end of the frame.
    Component& owner = *m_owner;
    m_isExecuting = true;
    m_waitingFrame.resume();
    m_isExecuting = false;

    if (const std::exception_ptr failure = m_routine.m_frame.promise().failure) {
        owner.Guard("routine", [&failure] { std::rethrow_exception(failure); });
    }
    // Has to follow the reset of `m_isExecuting`: a stop requested during the step has only ended
    // the lifetime, and this call frees the coroutine.
    if (m_routine.m_frame.done() || !IsLive()) {
        Stop();
    }
}

void RoutineRun::ResumeIfDue(Moment moment)
{
    bool isDue = false;
    // A condition is the routine's own code and may throw, hence the guard. It may also stop this
    // run, so the lifetime is checked again before resuming.
    if (IsLive() && !m_owner->Guard("routine", [&] { isDue = IsDue(moment); })) {
        Stop();
    }
    if (isDue && IsLive()) {
        Resume();
    }
}

void RoutineRun::Stop()
{
    EndLifetime();
    // Destroying a coroutine while it executes is undefined behavior, so `Resume` does it after
    // the step.
    if (!m_isExecuting) {
        m_routine = {};
    }
}

bool RoutineRun::IsDue(Moment moment) const
{
    // Sums of float steps fall a hair short of the round durations that people write.
    constexpr double TOLERANCE = 1e-6;
    // A wait begun in frame 10 is due in frame 11 at the earliest, even if its time is already up.
    const bool isLaterUpdate = moment == Moment::UPDATE && Time::FrameCount() > m_waitingSince;
    switch (m_wait.kind) {
    case RoutineWait::Kind::FRAME:
        return isLaterUpdate;
    case RoutineWait::Kind::GAME_TIME:
        return isLaterUpdate && Time::PreciseNow() + TOLERANCE >= m_wait.until;
    case RoutineWait::Kind::REAL_TIME:
        return isLaterUpdate && Time::PreciseReal() + TOLERANCE >= m_wait.until;
    case RoutineWait::Kind::CONDITION:
        return moment == Moment::UPDATE && m_wait.condition();
    case RoutineWait::Kind::FIXED_STEP:
        return moment == Moment::FIXED_STEP;
    case RoutineWait::Kind::END_OF_FRAME:
        return moment == Moment::END_OF_FRAME;
    }
    return false;
}

RoutineHandle RoutineRunner::Add(Ref<Component> owner, Routine routine)
{
    RoutineHandle handle;
    // Each run has its own allocation, so the pointers in promises and handles hold when `m_runs`
    // grows.
    handle.m_run =
        m_runs.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine))).get();
    return handle;
}

void RoutineRunner::TakeFirstStep(RoutineHandle added)
{
    if (added) {
        added.m_run->Resume();
    }
}

void RoutineRunner::Run(RoutineRun::Moment moment)
{
    // By index, up to the present size: a routine may start others, which have had their step.
    for (size_t i = 0, count = m_runs.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        m_runs[i]->ResumeIfDue(moment);
    }
    // Removal waits until the loop is over, since it would shift the indices of runs still to be
    // visited.
    std::erase_if(m_runs, [](const auto& run) { return !run->IsLive(); });
}
