#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An sRGB colour with straight alpha; white by default.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Colour> FromHex(std::string_view text);
    /// "#RRGGBBAA".
    std::string ToHex() const;

    Colour WithAlpha(float alpha) const { return { r, g, b, alpha }; }
    Colour operator+(const Colour& o) const { return { r + o.r, g + o.g, b + o.b, a + o.a }; }
    Colour operator-(const Colour& o) const { return { r - o.r, g - o.g, b - o.b, a - o.a }; }
    Colour operator*(const Colour& o) const { return { r * o.r, g * o.g, b * o.b, a * o.a }; }
    Colour operator*(float f) const { return { r * f, g * f, b * f, a * f }; }
    bool operator==(const Colour&) const = default;
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const
    {
        return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Bounds Including(Vec3 point) const { return { glm::min(min, point), glm::max(max, point) }; }
    /// The box round this one after it has been through `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction { 0, 0, 1 };

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Arithmetic in which every input has a defined result.
namespace Maths {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEGREES_TO_RADIANS = PI / 180;
constexpr float RADIANS_TO_DEGREES = 180 / PI;

constexpr Vec3 RIGHT { 1, 0, 0 };
constexpr Vec3 UP { 0, 1, 0 };
constexpr Vec3 FORWARD { 0, 0, 1 };

/// The nearest value that `Integer` can hold. Fractions are cut toward zero; NaN gives 0.
template <std::integral Integer, class Number>
Integer Saturate(Number number)
{
    constexpr Integer lowest = std::numeric_limits<Integer>::min();
    constexpr Integer highest = std::numeric_limits<Integer>::max();
    if constexpr (std::integral<Number>) {
        if (std::in_range<Integer>(number)) {
            return static_cast<Integer>(number);
        }
    } else if (number > static_cast<Number>(lowest) && number < static_cast<Number>(highest)) {
        return static_cast<Integer>(number);
    } else if (std::isnan(number)) {
        return 0;
    }
    return number > 0 ? highest : lowest;
}

template <std::signed_integral Integer>
Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b)
{
    using Limits = std::numeric_limits<Integer>;
    Integer sum;
    return !__builtin_add_overflow(a, b, &sum) ? sum : b > 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral Integer>
Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b)
{
    using Limits = std::numeric_limits<Integer>;
    Integer rest;
    return !__builtin_sub_overflow(a, b, &rest) ? rest : b < 0 ? Limits::max() : Limits::min();
}

template <std::signed_integral Integer>
Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b)
{
    using Limits = std::numeric_limits<Integer>;
    Integer product;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) == (b < 0) ? Limits::max() : Limits::min();
    }
    return product;
}

/// `a / b`, or `fallback` when `b` is zero.
inline float Divide(float a, float b, float fallback = 0)
{
    return b == 0 ? fallback : a / b;
}

/// `index` brought into 0 to `count - 1`, also from below; 0 when `count` is not positive.
inline int Wrap(int index, int count)
{
    return count <= 0 ? 0 : static_cast<int>((int64_t { index % count } + count) % count);
}

/// Halves go to the even neighbour.
inline float Round(float value)
{
    return std::nearbyint(value);
}
inline int RoundToInt(double value)
{
    return Saturate<int>(std::nearbyint(value));
}
inline int FloorToInt(double value)
{
    return Saturate<int>(std::floor(value));
}
inline int CeilToInt(double value)
{
    return Saturate<int>(std::ceil(value));
}

/// Unlike `std::clamp` it accepts `low` above `high`; `low` is tested first.
template <class T>
T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}

/// NaN gives 0.
inline float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}
/// 1 for zero.
inline float Sign(float value)
{
    return value < 0 ? -1 : 1;
}
bool Approximately(float a, float b);

/// For numbers, vectors and colours.
template <class T>
T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    static_assert(!std::integral<T>, "interpolate floats");
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

inline float InverseLerp(float from, float to, float value)
{
    return Clamp01(Divide(value - from, to - from));
}
float SmoothStep(float from, float to, float t);
/// `value` brought into 0 to `length`.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that arrives in about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

inline float LengthSquared(Vec2 v)
{
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v)
{
    return glm::dot(v, v);
}
/// Zero for a vector too short to have a direction.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler({ x, y, z });
}
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
/// Along the chord, the short way round.
Quat Lerp(Quat from, Quat to, float t);
Quat LerpUnclamped(Quat from, Quat to, float t);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Maths
