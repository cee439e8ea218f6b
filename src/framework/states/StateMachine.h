#pragma once

#include "engine/base/Ref.h"

#include <type_traits>
#include <vector>

namespace VXGameplay {

/// A state written as a class of its own.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;
};

/// Drives a character through the states of its own enum. A change is only asked for; the owner's
/// next `Update` carries it out, so of several requests in a frame the last one counts. The machine
/// is a member of its owner, whose `this` its callbacks may therefore capture.
class StateMachine {
public:
    using Function = Callback;

    static constexpr int NO_STATE = -1;

    /// A value of the owner's enum.
    struct Id {
        template <class Enum>
            requires std::is_enum_v<Enum> || std::is_integral_v<Enum>
        Id(Enum state) : value(static_cast<int>(state))
        {
        }

        int value;
    };

    struct Callbacks {
        Function onEnter {};
        Function onUpdate {};
        Function onExit {};
        Function onFixedUpdate {};
    };

    /// `nStates` is the enum's last value, which only counts the others.
    explicit StateMachine(Id nStates, bool debug = false);

    /// Replaces all four callbacks of the state.
    void RegisterState(Id state, Callbacks callbacks);
    /// The state object must last as long as the machine.
    void RegisterState(Id state, IState& stateInterface);

    void SetState(Id state);
    /// A state that is only asked for does not count yet.
    bool IsState(Id state) const { return m_currentState == state.value; }
    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }
    /// Inside an enter callback these still hold the times of the state that was left.
    float GetStateTime() const { return m_time; }
    float GetStateTimeFixed() const { return m_timeFixed; }

    void Update();
    /// Never carries out a change.
    void FixedUpdate();

private:
    void Execute(Function Callbacks::* callback) const;

    std::vector<Callbacks> m_states;
    int m_currentState = NO_STATE;
    int m_NextState = NO_STATE;
    int m_lastState = NO_STATE;
    float m_time = 0;
    float m_timeFixed = 0;
    bool m_debug;
};

} // namespace VXGameplay
