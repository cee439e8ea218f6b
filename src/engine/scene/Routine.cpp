/*
 * Supplies the wait values and the hand-over between nested coroutines. Awaiting a wait passes it
 * to the `RoutineRun` behind the frame; awaiting a routine links the inner frame to the same run
 * and jumps into it, and the final awaiter jumps back to the outer one.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/RoutineRunner.h"

void RoutineHandle::Stop() const
{
    if (m_run) {
        m_run->Stop();
    }
}

RoutineWait NextFrame()
{
    return { RoutineWait::Kind::FRAME };
}

RoutineWait Seconds(float seconds)
{
    // The deadline is fixed when this is called, not when it is awaited. Negative durations count
    // as zero.
    return { RoutineWait::Kind::GAME_TIME, Time::PreciseNow() + (seconds > 0 ? seconds : 0) };
}

RoutineWait RealSeconds(float seconds)
{
    return { RoutineWait::Kind::REAL_TIME, Time::PreciseReal() + (seconds > 0 ? seconds : 0) };
}

RoutineWait NextFixedStep()
{
    return { RoutineWait::Kind::FIXED_STEP };
}

RoutineWait EndOfFrame()
{
    return { RoutineWait::Kind::END_OF_FRAME };
}

RoutineWait Until(std::function<bool()> condition)
{
    return { RoutineWait::Kind::CONDITION, 0, std::move(condition) };
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // `old` destroys the previous frame on return, once the new one is in place. Self-assignment
    // leaves the frame where it was.
    const Routine old(std::exchange(m_frame, std::exchange(other.m_frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (m_frame) {
        m_frame.destroy();
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) const
{
    // The handle is held by value. If its routine has already ended, the caller goes on without
    // suspending.
    return { Until([other] { return !other; }) };
}

void Routine::WaitAwaiter::await_suspend(Frame frame)
{
    frame.promise().run->Wait(frame, std::move(wait));
}

std::coroutine_handle<> Routine::InnerAwaiter::await_suspend(Frame outer) const
{
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    if (!outer.promise().run->IsLive()) {
        // A step that stopped its own run must not begin another routine; returning the no-op
        // leaves the chain suspended until the run destroys it.
        return std::noop_coroutine();
    }
    return inner;
}

void Routine::InnerAwaiter::await_resume() const
{
    // Throws at the outer routine's `co_await`, which may catch it; otherwise it becomes that
    // routine's own failure.
    if (inner && inner.promise().failure) {
        std::rethrow_exception(inner.promise().failure);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame frame) const noexcept
{
    // A failure is passed outward even from a stopped routine, so that it gets logged.
    const promise_type& promise = frame.promise();
    if (promise.outer && (promise.run->IsLive() || promise.failure)) {
        return promise.outer;
    }
    return std::noop_coroutine();
}
