/*
 * Maps ranges, angles, circle points, nearest points and colours with free functions that keep no
 * state between calls. The circle functions work in radians and build on one another, so a change
 * to `PointOnCircle3D` or `AngleOnCircle3D` also reaches `RotateByAngle`. Functions that take or
 * return degrees convert at their own edge.
 */
#include "core/maths/MathHelper.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace MathHelper {

namespace {

// Points closer than this count as one in `AngleBetween`, which keeps its division away from zero.
constexpr float SHORTEST_LINE = 1e-15f;
constexpr float SHORTEST_VECTOR = 1e-5f;

// `hue` is counted in turns, from 0 to 1. The three channels follow one wave, shifted by `offset`:
// for hue 0 with full saturation and value, offset 5 gives 1 and offsets 3 and 1 give 0, which is
// red.
Colour FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue * 6, 6.0f);
        return value * (1 - saturation * Maths::Clamp01(std::min(sector, 4 - sector)));
    };
    return { channel(5), channel(3), channel(1), 1 };
}

} // namespace

float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    // Mapping 5 from 0..10 to 100..200 gives 5 * 100 / 10 + 100 = 150, and 15 gives 250, beyond
    // the range.
    return Maths::Divide((value - inMin) * (outMax - outMin), inMax - inMin) + outMin;
}

float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax)
{
    return Maths::Clamp(MapFloatUnclamped(value, inMin, inMax, outMin, outMax), outMin, outMax);
}

float Remap(float value, float from1, float to1, float from2, float to2)
{
    return Maths::LerpUnclamped(from2, to2, Maths::Divide(value - from1, to1 - from1));
}

float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue)
{
    return Maths::Lerp(minValue, maxValue, Maths::InverseLerp(minKey, maxKey, key));
}

int64_t LongPower(int64_t base, int exponent)
{
    // Unsigned, because signed overflow would be undefined. Negative bases still come out right,
    // and an exponent of 0 or less gives 1.
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= static_cast<uint64_t>(base);
    }
    return static_cast<int64_t>(power);
}

float NormalizeAngle(float eulerAngle)
{
    // `fmod` keeps the sign of its input: -90 stays -90 here and becomes 270 below.
    const float rest = std::fmod(eulerAngle, 360.0f);
    // A tiny negative rest plus 360 rounds to 360 itself.
    return rest < 0 ? std::fmod(rest + 360, 360.0f) : rest;
}

float ClampAngle(float angle, float min, float max)
{
    // The whole turns between `angle` and the 360 degrees centred on the range. For -30..30 and an
    // angle of 300 it is 360, so the range becomes 330..390 and the result 330, not -30.
    const float offset = 360 * std::floor((angle - ((min + max) / 2 - 180)) / 360);
    return std::max(std::min(angle, max + offset), min + offset);
}

float AngleBetween(Vec2 vec1, Vec2 vec2)
{
    const Vec2 line = vec2 - vec1;
    const float length = glm::length(line);
    if (length < SHORTEST_LINE) {
        return 0;
    }
    // Rounding can push the ratio just past 1, where `acos` would give NaN.
    const float angle = std::acos(Maths::Clamp(line.x / length, -1, 1)) * Maths::RADIANS_TO_DEGREES;
    // `acos` only covers 0 to 180, so the sign has to come from y.
    return line.y < 0 ? -angle : angle;
}

float AngleBetween3D(Vec3 vec1, Vec3 vec2)
{
    return AngleBetween({ vec1.x, vec1.z }, { vec2.x, vec2.z });
}

Vec3 DirectionTo(Vec3 from, Vec3 target)
{
    return Maths::Normalised(target - from);
}

Vec3 PerpendicularVector2D(Vec3 vector, bool left)
{
    // With `left`, (0, 1, 0) becomes (1, 0, 0), and without it (-1, 0, 0). The input's z is
    // dropped.
    return left ? Vec3(vector.y, -vector.x, 0) : Vec3(-vector.y, vector.x, 0);
}

Vec3 RotateDirectionByAngle(Vec3 direction, float angle)
{
    return Maths::Euler(0, 0, angle) * direction;
}

Quat LookAt2D(Vec3 from, Vec3 target)
{
    // The angle is that of the line from `target` back to `from`: from (0, 0) to (0, 1) it is -90,
    // which gives a turn of -180.
    return Maths::Euler(0, 0, AngleOnCircle(target, from) * Maths::RADIANS_TO_DEGREES - 90);
}

Vec3 RotateByAngle(Vec3 vector, float radians)
{
    // Only the heading survives, not the length or y. A zero vector counts as pointing along +X,
    // since `atan2(0, 0)` is 0.
    return PointOnCircle3D({}, AngleOnCircle3D({}, vector) + radians);
}

Vec3 LimitMagnitude(Vec3 vector, float maxMagnitude)
{
    if (Maths::LengthSquared(vector) <= maxMagnitude * maxMagnitude) {
        return vector;
    }
    const float length = glm::length(vector);
    // With a limit of 2.5, (3, 4, 0) becomes (1.5, 2, 0).
    return length > SHORTEST_VECTOR ? vector / length * maxMagnitude : Vec3();
}

Quat RoundRotation2D(Quat rotation, float anglePrecision)
{
    // An angle read back from a rotation is slightly off, which must not decide a tie.
    constexpr float readingError = 1e-3f;
    // With a precision of 90, a 45 read back as 44.9999 still reaches half a step and rounds up to
    // 90.
    const float steps = Maths::Divide(Maths::ToEuler(rotation).z + readingError, anglePrecision);
    return Maths::Euler(0, 0, std::floor(steps + 0.5f) * anglePrecision);
}

float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle)
{
    return std::atan2(pointOnCircle.y - circleCenter.y, pointOnCircle.x - circleCenter.x);
}

float AngleOnCircle3D(Vec3 circleCenter, Vec3 point)
{
    return std::atan2(point.z - circleCenter.z, point.x - circleCenter.x);
}

Vec3 PointOnCircle(Vec3 circleCenter, float angle)
{
    return { circleCenter.x + std::cos(angle), circleCenter.y + std::sin(angle), 0 };
}

Vec3 PointOnCircle3D(Vec3 circleCenter, float angle)
{
    return { circleCenter.x + std::cos(angle), 0, circleCenter.z + std::sin(angle) };
}

Vec3 MoveInCircleByAngle3D(Vec3 circleCenter, float startAngle, float angle)
{
    return PointOnCircle3D(circleCenter, startAngle + angle);
}

Vec3 MoveInCircle(
    Vec3 circleCenter, float radius, float angleOnCircle, float angularVelocity, bool clockWise)
{
    const float turn = (clockWise ? -angularVelocity : angularVelocity) * Time::Delta();
    // The centre's z is dropped. Nothing is stored, so the caller has to advance `angleOnCircle`
    // between frames.
    return Vec3(Vec2(circleCenter), 0) + radius * PointOnCircle({}, angleOnCircle + turn);
}

Ref<SceneObject> GetClosest(
    Vec3 referencePoint, std::span<const Ref<SceneObject>> objects, float maxDistance)
{
    Ref<SceneObject> closest;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) {
            continue;
        }
        const float distance = glm::distance(object->GetPosition(), referencePoint);
        if (distance < maxDistance) {
            // The limit doubles as the best distance so far. As the comparison is strict, the
            // earlier of two equally near objects stays.
            maxDistance = distance;
            closest = object;
        }
    }
    return closest;
}

Vec3 GetClosest(Vec3 referencePoint, std::span<const Vec3> points)
{
    const auto closest = std::ranges::min_element(
        points, {}, [&](Vec3 point) { return Maths::LengthSquared(point - referencePoint); });
    // An empty span yields `end()`, which must not be dereferenced.
    return closest != points.end() ? *closest : Vec3(-std::numeric_limits<float>::infinity());
}

Colour MakeRandomColour()
{
    const float hue = Random::Range(0.0f, 0.8f);
    const float saturation = Random::Range(0.5f, 0.8f);
    return FromHsv(hue, saturation, Random::Range(0.8f, 1.0f));
}

Colour HexToColor(std::string_view hexCode)
{
    // Short codes have each digit doubled: "f80" becomes "ff8800".
    const size_t copies = hexCode.size() <= 4 ? 2 : 1;
    std::string digits;
    for (const char digit : hexCode) {
        digits.append(copies, digit);
    }
    return Colour::FromHex(digits).value_or(Colour());
}

std::string ColorToHex(Colour colour)
{
    return colour.ToHex().substr(1);
}

bool AreColoursEqual(Colour colour1, Colour colour2, float tolerance)
{
    const Colour gap = colour1 - colour2;
    // The widest gap in a single channel decides, alpha included. The comparison is strict, so
    // with a tolerance of 0 even identical colours differ.
    return std::max({ std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a) })
        < tolerance;
}

} // namespace MathHelper
