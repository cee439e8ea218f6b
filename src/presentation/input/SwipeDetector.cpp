/*
 * Measures a press from the frame it begins to the frame it ends, and sends at most one of the
 * four swipe events for it.
 */
#include "presentation/input/SwipeDetector.h"

#include "engine/input/Input.h"

void SwipeDetector::Update()
{
    if (Input::WasPressedThisFrame()) {
        m_startPos = Input::GetPosition();
        m_mouseDownTime = Time::Now();
    }
    if (Input::WasReleasedThisFrame()) {
        JudgeStroke(Input::GetPosition() - m_startPos, Time::Now() - m_mouseDownTime);
    }
}

void SwipeDetector::JudgeStroke(Vec2 stroke, float seconds) const
{
    const float distance = glm::length(stroke);
    // With the default 1500 pixels a second, 200 pixels in 0.1 s pass, since more than 150 are
    // needed; in 0.2 s they fail against 300.
    if (distance <= m_minDist || distance <= m_minSpeed * seconds) {
        return;
    }
    // A negative `along` gives an angle above 90 degrees, so a stroke the opposite way does not
    // match.
    const auto isWithinAngle = [this](float along, float across) {
        const float radians = std::atan2(std::abs(across), along);
        return radians < m_maxAngleDiff * Maths::DEGREES_TO_RADIANS;
    };
    if (isWithinAngle(-stroke.x, stroke.y)) {
        m_onSwipeRight.Send();
    } else if (isWithinAngle(stroke.x, stroke.y)) {
        m_onSwipeLeft.Send();
    } else if (isWithinAngle(stroke.y, stroke.x)) {
        m_onSwipeUp.Send();
    } else if (isWithinAngle(-stroke.y, stroke.x)) {
        m_onSwipeDown.Send();
    }
}
