#include "framework/controls/TouchArea.h"

namespace VXGameplay {

void TouchArea::OnPointerDown(const PointerEvent& pointer)
{
    if (m_supportMultiTouch || !s_pressed) {
        m_lastTouchID = pointer.pointerId;
        Report(PressType::DOWN);
    }
}

void TouchArea::OnPointerUp(const PointerEvent& pointer)
{
    // An area that was switched off under the finger has reported the release already.
    if (IsActiveAndEnabled() && (m_supportMultiTouch || pointer.pointerId == m_lastTouchID)) {
        Report(PressType::UP);
    }
}

void TouchArea::OnDisable()
{
    if (s_pressed) {
        Report(PressType::UP);
    }
}

void TouchArea::Report(PressType type)
{
    s_pressed = type == PressType::DOWN;
    Input.Send(type);
}

} // namespace VXGameplay
