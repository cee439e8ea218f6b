#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Curve.h"

#include <utility>

/// Turns a progress from 0 to 1 into an eased one. Nothing here clamps.
namespace VXEase {

using Type = Ease;

/// A named easing curve or an authored one. Both convert to it, so that a parameter of this type
/// takes either. A curve with no keys stands for none, and is linear.
class EaseFunction {
public:
    EaseFunction(Type type = Type::LINEAR) : m_type(type) { }
    EaseFunction(Curve curve) : m_curve(std::move(curve)) { }

    float operator()(float x) const
    {
        return m_curve.IsEmpty() ? Eased(m_type, x) : m_curve.Evaluate(x);
    }

private:
    Type m_type = Type::LINEAR;
    Curve m_curve;
};

inline EaseFunction GetEase(EaseFunction typeOrCurve)
{
    return typeOrCurve;
}

} // namespace VXEase
