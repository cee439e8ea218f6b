/*
 * Draws every number from one shared generator, so results depend on the seed and on the order of
 * calls; `Bits` is the sole reader, and the ranges, points and rotations are built on it.
 */
#include "engine/base/Random.h"

#include <random>

namespace Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so we use none.
std::mt19937_64 s_generator;

float Signed()
{
    return Range(-1.0f, 1.0f);
}

} // namespace

void Seed(uint64_t seed)
{
    s_generator.seed(seed);
}

uint32_t Bits()
{
    return static_cast<uint32_t>(s_generator() >> 32);
}

float Value()
{
    constexpr float HIGHEST = (1 << 24) - 1;
    return static_cast<float>(Bits() >> 8) / HIGHEST;
}

float Range(float low, float high)
{
    return std::lerp(low, high, Value());
}

int Range(int low, int high)
{
    const int64_t size = int64_t { high } - low;
    // Scales 32 random bits to the size, and the product fits 64 bits: for 0 to 6, bits of
    // 0x80000000 give 3. A `high` below `low` counts downward.
    const auto offset = static_cast<int64_t>(static_cast<uint64_t>(std::abs(size)) * Bits() >> 32);
    return static_cast<int>(size < 0 ? low - offset : low + offset);
}

Vec2 InsideUnitCircle()
{
    Vec2 point;
    do {
        // Braces fix the order of the two draws, which a function call's arguments would not.
        point = { Signed(), Signed() };
    } while (Maths::LengthSquared(point) > 1);
    return point;
}

Vec3 InsideUnitSphere()
{
    Vec3 point;
    do {
        point = { Signed(), Signed(), Signed() };
    } while (Maths::LengthSquared(point) > 1);
    return point;
}

Vec3 OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere, so an even height spreads the points
    // evenly.
    const float height = Signed();
    const float turn = Range(0.0f, 2 * Maths::PI);
    const float radius = std::sqrt(1 - height * height);
    return { radius * std::cos(turn), height, radius * std::sin(turn) };
}

Quat Rotation()
{
    const Quat aim = Maths::LookRotation(OnUnitSphere());
    return aim * Maths::AngleAxis(Range(0.0f, 360.0f), Maths::FORWARD);
}

} // namespace Random
