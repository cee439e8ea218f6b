#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Time.h"

/// A point that follows a target on a critically damped spring. Step it once a frame.
class SmoothDampVector3 {
public:
    SmoothDampVector3(Vec3 startValue, float smoothTime)
        : m_current(startValue)
        , m_smoothTime(smoothTime)
    {
    }

    Vec3 CurrentValue() const { return m_current; }
    void SetSmoothTime(float seconds) { m_smoothTime = seconds; }

    Vec3 SmoothDamp(Vec3 target)
    {
        m_current = Maths::SmoothDamp(m_current, target, m_speed, m_smoothTime, Time::Delta());
        return m_current;
    }

private:
    Vec3 m_speed;
    Vec3 m_current;
    float m_smoothTime;
};

/// The same for one number.
class SmoothDampFloat {
public:
    SmoothDampFloat(float startValue, float smoothTime) : m_point({ startValue, 0, 0 }, smoothTime)
    {
    }

    float CurrentValue() const { return m_point.CurrentValue().x; }
    void SetSmoothTime(float seconds) { m_point.SetSmoothTime(seconds); }
    float SmoothDamp(float target) { return m_point.SmoothDamp({ target, 0, 0 }).x; }

private:
    SmoothDampVector3 m_point;
};

/// The same for an angle in degrees, which turns the short way round.
class SmoothDampAngle : public SmoothDampFloat {
public:
    using SmoothDampFloat::SmoothDampFloat;

    float SmoothDamp(float target)
    {
        return SmoothDampFloat::SmoothDamp(
            CurrentValue() + Maths::DeltaAngle(CurrentValue(), target));
    }
};
