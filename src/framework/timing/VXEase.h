#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Curve.h"

/// Turns a progress from 0 to 1 into an eased one. Nothing here clamps. The curves one by one
/// (`VXEase::EaseOutCirc`) and their constants are the engine's.
namespace VXEase {

using namespace Easing;
using Type = Ease;

/// A named easing curve or an authored one, resolved once when an interpolation starts.
class EaseFunction {
public:
    EaseFunction(Type type = Type::LINEAR) : m_function(Easing::Of(type)) { }
    EaseFunction(Easing::Function function) : m_function(function ? function : Linear) { }

    float operator()(float x) const
    {
        if (m_curve) {
            return m_curve->IsEmpty() ? x : m_curve->Evaluate(x);
        }
        return m_function(x);
    }

private:
    friend EaseFunction GetEase(const Curve& curve);

    Easing::Function m_function = Linear;
    /// Read at each call, so that later edits of the curve show.
    const Curve* m_curve = nullptr;
};

/// `Linear` for `LINEAR`, `NONE` and a value that names no curve.
inline EaseFunction GetEase(Type type)
{
    return type;
}

/// Holds `curve` by reference: it must outlive the function, as a field of the component that runs
/// the interpolation does. A curve without keys is linear.
inline EaseFunction GetEase(const Curve& curve)
{
    EaseFunction function;
    function.m_curve = &curve;
    return function;
}
EaseFunction GetEase(Curve&&) = delete;

} // namespace VXEase
