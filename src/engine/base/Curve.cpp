/*
 * Keeps keys sorted by time and evaluates the cubic Hermite piece between the two that surround a
 * given time.
 */
#include "engine/base/Curve.h"

#include "engine/base/Maths.h"

#include <algorithm>

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys))
{
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue)
{
    // The same slope at both ends makes the cubic a straight line.
    const float slope = Maths::Divide(toValue - fromValue, toTime - fromTime);
    return Curve({ { fromTime, fromValue, slope, slope }, { toTime, toValue, slope, slope } });
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue)
{
    return Curve({ { fromTime, fromValue }, { toTime, toValue } });
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0;
    }
    // Finds the first key strictly later than `time`, so of several keys at one time the last
    // holds, and `span` below is above 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == m_keys.end()) {
        return last.value;
    }
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Between keys (0, 0) and (1, 0) with slopes 4 and -4, t = 0.5 gives 0.25 * (2 + 2) = 1.
    const float bend = span * t * (1 - t) * (last.slopeOut * (1 - t) - next->slopeIn * t);
    return Maths::SmoothStep(last.value, next->value, t) + bend;
}
