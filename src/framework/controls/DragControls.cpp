/*
 * Turns presses of the touch area into travel for the target. OnInput opens and closes a press,
 * and each Update calls SendTravel; whether ResetOffset follows decides if the target hears the
 * whole offset or only the step since the last report.
 */
#include "framework/controls/DragControls.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace VXGameplay {

void TravelControl::Awake()
{
    TouchArea::Input.Subscribe(this, &TravelControl::OnInput);
}

void TravelControl::OnDestroy()
{
    TouchArea::Input.Unsubscribe(this, &TravelControl::OnInput);
}

void TravelControl::OnInput(TouchArea::PressType type)
{
    if (!m_controllable) {
        return;
    }
    m_mouseDown = type == TouchArea::PressType::DOWN;
    if (m_mouseDown) {
        m_controllable->ControlStart();
        // Does nothing unless m_mouseDown is already set.
        ResetOffset();
    } else {
        m_moving = false;
        m_controllable->ControlStop();
    }
}

void TravelControl::ResetOffset()
{
    if (m_mouseDown) {
        m_initialMousePress = Input::GetPosition();
    }
}

bool TravelControl::SendTravel(float deadZone)
{
    if (!IsSteering()) {
        return false;
    }
    const auto screenWidth = static_cast<float>(Engine::Get().GetScreenSize().x);
    const Vec2 travel = (Input::GetPosition() - m_initialMousePress) / screenWidth;
    // Stays set until the release, so later small steps are reported too.
    m_moving = m_moving || glm::length(travel) > deadZone;
    if (m_moving) {
        m_controllable->ControlChanged(travel * m_factor);
    }
    return m_moving;
}

void OffsetControl::Start()
{
    if (TouchArea::IsInputDown()) {
        OnInput(TouchArea::PressType::DOWN);
    }
}

void DragControl::Update()
{
    // Travel inside the dead zone adds up: two steps of 0.03 are reported as one of 0.06.
    if (SendTravel(m_deadZone)) {
        ResetOffset();
    }
}

void DragControlV2::Update()
{
    // A length is at least 0, so even no travel exceeds this.
    constexpr float NO_DEAD_ZONE = -1;
    if (SendTravel(NO_DEAD_ZONE)) {
        ResetOffset();
    }
}

} // namespace VXGameplay
