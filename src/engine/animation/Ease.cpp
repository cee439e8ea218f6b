/*
 * Computes the easing curves and picks one by its `Ease` value. The "in" curves start slowly, the
 * "out" curves are their mirror images, 1 - in(1 - x), and the "in-out" curves put a half-size
 * copy of each together, meeting at 0.5. `Of` finds a curve in a table that must keep the order of
 * the enum, and `Eased` goes through it for everything but the exact ends.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Easing {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The elastic sines run over 10 * x, so one swing takes 3 / 10 = 0.3 of the progress. In the
// in-out curve it is 4.5 / 20 = 0.225.
constexpr float ELASTIC_C4 = 2 * PI / 3;
constexpr float ELASTIC_C5 = 2 * PI / 4.5f;

float Squared(float x)
{
    return x * x;
}

} // namespace

float Linear(float x)
{
    return x;
}

float EaseInSine(float x)
{
    return 1 - std::cos(x * PI / 2);
}

float EaseOutSine(float x)
{
    return std::sin(x * PI / 2);
}

float EaseInOutSine(float x)
{
    return (std::cos(PI * x) - 1) * -0.5f;
}

float EaseInBack(float x)
{
    // The two constants differ by 1, which makes the curve end at 1. It first dips below 0, to
    // about -0.1 at x = 0.4.
    return IN_BACK_C3 * x * x * x - IN_BACK_C1 * x * x;
}

float EaseOutBack(float x)
{
    // Overshoots to about 1.1 at x = 0.6. The base of `pow` is negative here, which is allowed
    // because the exponent is a whole number.
    return 1 + OUT_BACK_C3 * std::pow(x - 1, 3.0f) + OUT_BACK_C1 * Squared(x - 1);
}

float EaseInOutBack(float x)
{
    constexpr float c2 = IN_OUT_BACK_C2;
    // Both halves give 0.5 in the middle. The dip is about -0.1 at x = 0.25.
    return x < 0.5f ? Squared(2 * x) * ((c2 + 1) * 2 * x - c2) / 2
                    : (Squared(2 * x - 2) * ((c2 + 1) * (2 * x - 2) + c2) + 2) / 2;
}

float EaseInQuad(float x)
{
    return x * x;
}

float EaseOutQuad(float x)
{
    return 1 - Squared(1 - x);
}

float EaseInOutQuad(float x)
{
    // 2 * x * x is (2 * x)² / 2: 0.25 gives 0.125, and 0.75 gives 0.875. The higher powers below
    // follow the same pattern, with factors 4, 8 and 16.
    return x < 0.5f ? 2 * x * x : 1 - Squared(2 - 2 * x) / 2;
}

float EaseInCubic(float x)
{
    return x * x * x;
}

float EaseOutCubic(float x)
{
    return 1 - std::pow(1 - x, 3.0f);
}

float EaseInOutCubic(float x)
{
    return x < 0.5f ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3.0f) / 2;
}

float EaseInQuart(float x)
{
    return x * x * x * x;
}

float EaseOutQuart(float x)
{
    return 1 - std::pow(1 - x, 4.0f);
}

float EaseInOutQuart(float x)
{
    return x < 0.5f ? 8 * x * x * x * x : 1 - std::pow(2 - 2 * x, 4.0f) / 2;
}

float EaseInQuint(float x)
{
    return x * x * x * x * x;
}

float EaseOutQuint(float x)
{
    return 1 - std::pow(1 - x, 5.0f);
}

float EaseInOutQuint(float x)
{
    return x < 0.5f ? 16 * x * x * x * x * x : 1 - std::pow(2 - 2 * x, 5.0f) / 2;
}

float EaseInExpo(float x)
{
    // The power alone would start at 2^-10, about 0.001, so 0 is given exactly.
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

float EaseOutExpo(float x)
{
    // The mirrored case: without the test the curve would stop about 0.001 short of 1.
    return x == 1 ? 1 : 1 - std::exp2(-10 * x);
}

float EaseInOutExpo(float x)
{
    if (x == 0 || x == 1) {
        return x;
    }
    return x < 0.5f ? std::exp2(20 * x - 10) / 2 : (2 - std::exp2(10 - 20 * x)) / 2;
}

float EaseInCirc(float x)
{
    // A quarter circle: 0.6 gives 1 - sqrt(0.64) = 0.2.
    return 1 - std::sqrt(1 - x * x);
}

float EaseOutCirc(float x)
{
    return std::sqrt(1 - Squared(x - 1));
}

float EaseInOutCirc(float x)
{
    return x < 0.5f ? (1 - std::sqrt(1 - Squared(2 * x))) / 2
                    : (std::sqrt(1 - Squared(2 - 2 * x)) + 1) / 2;
}

float EaseInElastic(float x)
{
    if (x == 0 || x == 1) {
        return x;
    }
    // The shift of 10.75 puts the sine at its extreme for x = 1, so the growing swings end at 1.
    return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * ELASTIC_C4);
}

float EaseOutElastic(float x)
{
    if (x == 0 || x == 1) {
        return x;
    }
    return std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * ELASTIC_C4) + 1;
}

float EaseInOutElastic(float x)
{
    if (x == 0 || x == 1) {
        return x;
    }
    return x < 0.5f ? -std::exp2(20 * x - 10) * std::sin((20 * x - 11.125f) * ELASTIC_C5) / 2
                    : std::exp2(10 - 20 * x) * std::sin((20 * x - 11.125f) * ELASTIC_C5) / 2 + 1;
}

float EaseInBounce(float x)
{
    return 1 - EaseOutBounce(1 - x);
}

float EaseOutBounce(float x)
{
    constexpr float n1 = OUT_BOUNCE_N1;
    constexpr float d1 = OUT_BOUNCE_D1;
    // Four parabolas, each touching 1 where it meets the next, because `n1` is `d1` squared. Their
    // low points are 0, 0.75, 0.9375 and 0.984375, the last three halfway through their hops: 1.5
    // lies between 1 and 2.
    if (x < 1 / d1) {
        return n1 * x * x;
    }
    if (x < 2 / d1) {
        return n1 * Squared(x - 1.5f / d1) + 0.75f;
    }
    // The third hop ends at 2.5 / 2.75 in double precision, which a float would round up.
    if (static_cast<double>(x) < 2.5 / 2.75) {
        return n1 * Squared(x - 2.25f / d1) + 0.9375f;
    }
    return n1 * Squared(x - 2.625f / d1) + 0.984375f;
}

float EaseInOutBounce(float x)
{
    return x < 0.5f ? (1 - EaseOutBounce(1 - 2 * x)) / 2 : (1 + EaseOutBounce(2 * x - 1)) / 2;
}

Function Of(Ease ease)
{
    // In the order of the kinds.
    // clang-format off
    constexpr Function CURVES[] {
        Linear,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseInBack, EaseOutBack, EaseInOutBack,
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        EaseInElastic, EaseOutElastic, EaseInOutElastic,
        EaseInBounce, EaseOutBounce, EaseInOutBounce,
    };
    // clang-format on
    static_assert(std::size(CURVES) == static_cast<size_t>(Ease::NONE));
    // The assertion checks the number of curves, not their order. A negative value becomes a huge
    // index and so falls back to `Linear`, as `NONE` does.
    const auto index = static_cast<size_t>(ease);
    return index < std::size(CURVES) ? CURVES[index] : Linear;
}

} // namespace Easing

float Eased(Ease ease, float progress)
{
    return progress == 0 || progress == 1 ? progress : Easing::Of(ease)(progress);
}
