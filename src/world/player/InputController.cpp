#include "world/player/InputController.h"

#include "engine/input/Input.h"
#include "framework/controls/VirtualJoystick.h"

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
    return m_inputEnabled && Maths::LengthSquared(m_input) > INPUT_MIN;
}

void InputController::ControlStart()
{
    m_input = {};
    CallIfSet(m_inputStartedCallback);
}

void InputController::ControlChanged(Vec2 offset)
{
    const Vec2 tilt = Input::IsPressed() ? glm::clamp(offset, -1.0f, 1.0f) : Vec2();
    m_input = { tilt.x, 0, tilt.y };
}
