#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace VXCore {

/// Carries work from any thread to the main thread, and from there to a few worker threads.
class ActionsDispatcher : public Component {
public:
    /// Makes the dispatcher, unless there is one. The app calls it before the first scene.
    static void Initialize();
    static Ref<ActionsDispatcher> Instance() { return s_instance; }

    /// Any thread may call. Actions run in the next update, in order; one that fails is logged and
    /// does not hold up the others.
    static void RunOnMainThread(Callback action);
    /// Nothing waits for the action and nothing reports its end.
    static void RunAsync(Callback action);

    template <class Action, class State>
    static void RunAsync(Action action, State state)
    {
        RunAsync(std::bind_front(std::move(action), std::move(state)));
    }

    void Update() override;

private:
    static inline Ref<ActionsDispatcher> s_instance;

    std::vector<Callback> m_actions;

    COMPONENT(ActionsDispatcher, Component);
};

/// Runs `task` on a thread of its own: `co_await WaitForThreadedTask(task)` resumes after it.
RoutineWait WaitForThreadedTask(Callback task);

} // namespace VXCore
