#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/ActionList.h"

/// Reports a quick, long stroke along one of the screen's axes. Sideways it is named for the page
/// that it would bring in: a stroke to the left is a swipe right.
class SwipeDetector : public BaseBehaviour {
public:
    ActionList m_onSwipeUp;
    ActionList m_onSwipeDown;
    ActionList m_onSwipeLeft;
    ActionList m_onSwipeRight;

    void Update() override;

private:
    void JudgeStroke(Vec2 stroke, float seconds) const;

    float m_maxAngleDiff = 45;
    /// In pixels, and pixels a second.
    float m_minDist = 60;
    float m_minSpeed = 1500;

    Vec2 m_startPos;
    float m_mouseDownTime = 0;

    COMPONENT(SwipeDetector, BaseBehaviour, m_maxAngleDiff, m_minDist, m_minSpeed, m_onSwipeUp,
        m_onSwipeDown, m_onSwipeLeft, m_onSwipeRight);
};
