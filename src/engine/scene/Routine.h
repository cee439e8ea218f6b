#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

class RoutineRun;

/// A routine that was started. It reads as false once that has ended or was stopped, and
/// `co_await handle` waits for either.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return static_cast<bool>(m_run); }

    /// Abandons the routine where it waits. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;
    Ref<RoutineRun> m_run;
};

/// What a routine is waiting for. Made by the functions below.
struct RoutineWait {
    enum class Kind { FRAME, GAME_TIME, REAL_TIME, CONDITION, FIXED_STEP, END_OF_FRAME };

    Kind kind = Kind::FRAME;
    double until = 0;
    std::function<bool()> condition {};
};

RoutineWait NextFrame();
/// Game time. Zero still waits a frame.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
/// Resumes after the next fixed step's physics.
RoutineWait NextFixedStep();
/// Resumes after drawing.
RoutineWait EndOfFrame();
/// Asked now, and then once a frame.
RoutineWait Until(std::function<bool()> condition);

/// A coroutine that a component runs across frames. It does nothing until it is handed to
/// `Component::StartRoutine`, or awaited by another routine, which then runs it as its own step.
///
/// A routine keeps its parameters but not what they refer to, nor a lambda's captures: take
/// parameters by value, and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) { }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRun;

    struct WaitAwaiter {
        RoutineWait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const { }
    };

    struct InnerAwaiter {
        Frame inner;

        bool await_ready() const { return !inner; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept { }
    };

    explicit Routine(Frame frame) : m_frame(frame) { }

    Frame m_frame;
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    Frame outer;
    std::exception_ptr failure;

    promise_type() = default;
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const { }
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(RoutineWait wait) const { return { std::move(wait) }; }
    WaitAwaiter await_transform(RoutineHandle other) const;
    InnerAwaiter await_transform(Routine&& inner) const { return { inner.m_frame }; }
};
