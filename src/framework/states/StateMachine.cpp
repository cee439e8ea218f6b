/*
 * Keeps each state's callbacks in a vector slot numbered by the state and runs those of the
 * current one. `SetState` only stores a number; the next `Update` runs the old state's exit, the
 * new one's enter and then its update, all in one call. Until a first state is entered, `Execute`
 * does nothing.
 */
#include "framework/states/StateMachine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace VXGameplay {

StateMachine::StateMachine(Id nStates, bool debug) : m_states(nStates.value), m_debug(debug) { }

void StateMachine::RegisterState(Id state, Callbacks callbacks)
{
    m_states.at(state.value) = std::move(callbacks);
}

void StateMachine::RegisterState(Id state, IState& stateInterface)
{
    const auto call = [&stateInterface](void (IState::*method)()) {
        return std::bind_front(method, &stateInterface);
    };
    RegisterState(state,
        { call(&IState::OnEnter), call(&IState::OnUpdate), call(&IState::OnExit),
            call(&IState::OnFixedUpdate) });
}

void StateMachine::SetState(Id state)
{
    m_NextState = state.value;
    if (m_debug) {
        Log::Info("SET From {} to {}", m_currentState, m_NextState);
    }
}

void StateMachine::Update()
{
    m_time += Time::Delta();
    // The request is copied first, so a `SetState` made inside the exit or enter callback waits
    // for the following `Update` instead of redirecting this change.
    if (const int next = m_NextState; next != m_currentState) {
        Execute(&Callbacks::onExit);
        if (m_debug) {
            Log::Info("From {} to {}", m_currentState, next);
        }
        m_lastState = std::exchange(m_currentState, next);
        Execute(&Callbacks::onEnter);
        m_time = 0;
        m_timeFixed = 0;
    }
    Execute(&Callbacks::onUpdate);
}

void StateMachine::FixedUpdate()
{
    if (m_currentState != NO_STATE) {
        m_timeFixed += Time::FixedStep();
        Execute(&Callbacks::onFixedUpdate);
    }
}

void StateMachine::Execute(Function Callbacks::* callback) const
{
    if (m_currentState != NO_STATE) {
        CallIfSet(m_states.at(m_currentState).*callback);
    }
}

} // namespace VXGameplay
