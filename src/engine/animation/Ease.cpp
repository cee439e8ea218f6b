#include "engine/animation/Ease.h"

#include "engine/base/Maths.h"

namespace {

constexpr float OVERSHOOT = 1.70158f;

float Back(float x, float overshoot)
{
    return x * x * ((overshoot + 1) * x - overshoot);
}

float Expo(float x)
{
    return x == 0 ? 0 : std::exp2(10 * x - 10);
}

float Elastic(float x, float period)
{
    return Expo(x) * std::cos((x - 1) * 2 * Maths::PI / period);
}

float Bounce(float x)
{
    struct Hop {
        float end;
        float middle;
        float height;
    };
    constexpr Hop HOPS[] {
        { 1, 0, 1 },
        { 2, 1.5f, 0.25f },
        { 2.5f, 2.25f, 0.0625f },
        { 2.75f, 2.625f, 0.015625f },
    };
    const float time = (1 - x) * 2.75f;
    const Hop* hop = HOPS;
    while (time >= hop->end && hop != std::end(HOPS) - 1) {
        ++hop;
    }
    return hop->height - (time - hop->middle) * (time - hop->middle);
}

/// A family is its "in" curve. Two of them are livelier as half of an in-and-out.
struct Family {
    float (*in)(float x);
    float (*half)(float x) = in;
};

constexpr Family FAMILIES[] {
    { [](float x) { return 1 - std::cos(x * Maths::PI / 2); } },
    { [](float x) { return Back(x, OVERSHOOT); },
        [](float x) { return Back(x, OVERSHOOT * 1.525f); } },
    { [](float x) { return x * x; } },
    { [](float x) { return x * x * x; } },
    { [](float x) { return x * x * x * x; } },
    { [](float x) { return x * x * x * x * x; } },
    { Expo },
    { [](float x) { return 1 - std::sqrt(1 - x * x); } },
    { [](float x) { return Elastic(x, 0.3f); }, [](float x) { return Elastic(x, 0.45f); } },
    { Bounce },
};

} // namespace

float Eased(Ease ease, float progress)
{
    if (ease <= Ease::LINEAR || ease > Ease::IN_OUT_BOUNCE || progress == 0 || progress == 1) {
        return progress;
    }
    const int index = static_cast<int>(ease) - 1;
    const Family& family = FAMILIES[index / 3];
    switch (index % 3) {
    case 0:
        return family.in(progress);
    case 1:
        return 1 - family.in(1 - progress);
    default:
        return progress < 0.5f ? family.half(2 * progress) / 2
                               : 1 - family.half(2 - 2 * progress) / 2;
    }
}
