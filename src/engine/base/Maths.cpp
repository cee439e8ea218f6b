/*
 * Works out colours, boxes, steps between values and rotations, with degenerate input handled on
 * the way. `Normalised` returns an exact zero for a vector too short to have a direction, and the
 * rotation builders test for that zero to choose a fallback axis or the identity. Nothing here
 * keeps state, so `SmoothDamp` leaves its velocity with the caller.
 */
#include "engine/base/Maths.h"

#include <fmt/core.h>

#include <charconv>

std::optional<Colour> Colour::FromHex(std::string_view text)
{
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    uint32_t bits = 0;
    const bool isHex = std::from_chars(text.begin(), text.end(), bits, 16).ptr == text.end();
    // A text that is empty or too long for 32 bits can also reach the end, so the length test is
    // what rejects it.
    if (!isHex || (text.size() != 6 && text.size() != 8)) {
        return std::nullopt;
    }
    if (text.size() == 6) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](
                             int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Colour { channel(24), channel(16), channel(8), channel(0) };
}

std::string Colour::ToHex() const
{
    const auto byte = [](float channel) {
        return Maths::RoundToInt(Maths::Clamp01(channel) * 255);
    };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    const Vec3 half = Size() * 0.5f;
    // Taking each column's absolute value finds the farthest corner without visiting all eight:
    // half sizes (1, 2, 3) turned 90 degrees about Y reach (3, 2, 1).
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return { centre - reach, centre + reach };
}

namespace Maths {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector DirectionOf(Vector v)
{
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // `RIGHT` projected along itself would leave nothing to normalise, so a direction close to X
    // starts from `UP` instead.
    return Normalised(std::abs(direction.x) < 0.9f ? ProjectOnPlane(RIGHT, direction)
                                                   : glm::cross(UP, direction));
}

} // namespace

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, so only zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length)
{
    // Flooring handles values below zero: -30 over 360 gives -30 + 360 = 330. The clamp catches
    // rounding that lands just outside the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the repeat gives 340, which becomes -20; exactly half a turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime)
{
    // This is the spring's exact solution rather than a numeric step, so a long `deltaTime` stays
    // stable. The caller must pass the same `velocity` back on the next step.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 pull = (velocity + stiffness * (from - to)) * deltaTime;
    velocity = (velocity - stiffness * pull) * decay;
    return to + (from - to + pull) * decay;
}

Vec2 Normalised(Vec2 v)
{
    return DirectionOf(v);
}

Vec3 Normalised(Vec3 v)
{
    return DirectionOf(v);
}

Vec2 ClampLength(Vec2 v, float maxLength)
{
    return ClampLength(Vec3(v, 0), maxLength);
}

Vec3 ClampLength(Vec3 v, float maxLength)
{
    return glm::length(v) > maxLength ? Normalised(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal)
{
    normal = Normalised(normal);
    return v - normal * glm::dot(v, normal);
}

float Angle(Vec3 a, Vec3 b)
{
    // Needs no unit vectors and stays accurate near 0 and 180. Adding 0.0f turns a dot product of
    // -0 into +0, without which a zero vector could measure 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * RADIANS_TO_DEGREES;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quat q)
{
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

Quat Euler(Vec3 degrees)
{
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    // This is the cosine of the pitch. It scales both arguments of the arctangents for Y and Z, so
    // near zero they hold little but noise.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, Y and Z turn about the same line: Y takes all of it.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding noise just below zero must not come out as a full turn.
    const auto positive = [](float degrees) {
        return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    angles *= RADIANS_TO_DEGREES;
    return { positive(angles.x), positive(angles.y), positive(angles.z) };
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalised(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEGREES_TO_RADIANS, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalised(forward);
    if (forward == Vec3(0)) {
        return {};
    }
    Vec3 right = Normalised(glm::cross(up, forward));
    // `up` is zero or runs along `forward`, so any axis square to `forward` will do.
    if (right == Vec3(0)) {
        right = AnyPerpendicular(forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalised(from);
    const Vec3 axis = Normalised(glm::cross(from, Normalised(to)));
    // Equal and opposite directions both leave no axis; any perpendicular serves, as the angle is
    // then 0 or 180.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

float Angle(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same turn, so dropping the sign of `w` keeps the
    // result between 0 and 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w))
        * RADIANS_TO_DEGREES;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Quat Slerp(Quat from, Quat to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Lerp(Quat from, Quat to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat LerpUnclamped(Quat from, Quat to, float t)
{
    // Negating `to` when the dot product is negative keeps its rotation but takes the shorter way.
    // `Sign` gives 1 for zero, so `to` does not drop out there.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return { Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
        Vec4(position, 1) };
}

} // namespace Maths
