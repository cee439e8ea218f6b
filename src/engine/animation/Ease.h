#pragma once

/// The named easing curves: after `LINEAR`, ten families of three.
enum class Ease {
    // clang-format off
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
    NONE, ///< For a field in which no curve was chosen; it is linear.
    // clang-format on
};

/// The curves one by one, each taking a progress to an eased one. None clamps what it is given or
/// what it gives: outside 0 to 1 the same formula goes on, and the circular curves give NaN where
/// their root has none. Pure, so any thread may call them.
namespace Easing {

constexpr float IN_BACK_C1 = 1.70158f;
constexpr float IN_BACK_C3 = 2.70158f;
constexpr float OUT_BACK_C1 = 1.70158f;
constexpr float OUT_BACK_C3 = 2.70158f;
constexpr float IN_OUT_BACK_C1 = 1.70158f;
/// `IN_OUT_BACK_C1` times 1.525.
constexpr float IN_OUT_BACK_C2 = 2.5949094f;
constexpr float OUT_BOUNCE_N1 = 7.5625f;
constexpr float OUT_BOUNCE_D1 = 2.75f;

using Function = float (*)(float x);

float Linear(float x);
float EaseInSine(float x);
float EaseOutSine(float x);
float EaseInOutSine(float x);
float EaseInBack(float x);
float EaseOutBack(float x);
float EaseInOutBack(float x);
float EaseInQuad(float x);
float EaseOutQuad(float x);
float EaseInOutQuad(float x);
float EaseInCubic(float x);
float EaseOutCubic(float x);
float EaseInOutCubic(float x);
float EaseInQuart(float x);
float EaseOutQuart(float x);
float EaseInOutQuart(float x);
float EaseInQuint(float x);
float EaseOutQuint(float x);
float EaseInOutQuint(float x);
float EaseInExpo(float x);
float EaseOutExpo(float x);
float EaseInOutExpo(float x);
float EaseInCirc(float x);
float EaseOutCirc(float x);
float EaseInOutCirc(float x);
float EaseInElastic(float x);
float EaseOutElastic(float x);
float EaseInOutElastic(float x);
float EaseInBounce(float x);
float EaseOutBounce(float x);
float EaseInOutBounce(float x);

/// The curve of `ease`; `Linear` for `NONE` and for a value that names no curve.
Function Of(Ease ease);

} // namespace Easing

/// The curve of `ease`, except that 0 and 1 are kept exactly, so that whatever follows it ends
/// where it was sent.
float Eased(Ease ease, float progress);
