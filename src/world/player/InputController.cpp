/*
 * Turns the joystick's offset into a floor vector for others to poll, and calls one listener when
 * a touch starts.
 */
#include "world/player/InputController.h"

#include "engine/input/Input.h"
#include "framework/controls/VirtualJoystick.h"

#include <algorithm>

namespace {

/// Of the squared length.
constexpr float INPUT_MIN = 0.0001f;

} // namespace

void InputController::Start()
{
    GetComponent<VXGameplay::VirtualJoystick>()->RegisterControllable(this);
}

bool InputController::IsUsingInput() const
{
    // The limit matches a length of 0.01, so tiny offsets count as no input.
    return m_inputEnabled && Maths::LengthSquared(m_input) > INPUT_MIN;
}

void InputController::ControlStart()
{
    m_input = {};
    CallIfSet(m_inputStartedCallback);
}

void InputController::ControlChanged(Vec2 offset)
{
    // A change reported with nothing pressed counts as a release.
    if (!Input::IsPressed()) {
        m_input = {};
        return;
    }
    m_input = { std::clamp(offset.x, OFFSET_X_MIN, OFFSET_X_MAX), 0,
        std::clamp(offset.y, OFFSET_Z_MIN, OFFSET_Z_MAX) };
}
