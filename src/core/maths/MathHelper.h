#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

#include <span>

class SceneObject;

/// Small numeric, vector, circle and colour functions that the game and its toolkit share. Angles
/// are in degrees unless a comment says otherwise.
namespace MathHelper {

// An empty input range maps everything to the start of the output range.
float MapFloatUnclamped(float value, float inMin, float inMax, float outMin, float outMax);
float MapFloatClamped(float value, float inMin, float inMax, float outMin, float outMax);
float Remap(float value, float from1, float to1, float from2, float to2);
float KeyInterpolate(float key, float minKey, float maxKey, float minValue, float maxValue);

/// Wraps on overflow.
int64_t LongPower(int64_t base, int exponent);
/// From 0 up to, but not including, 360.
float NormalizeAngle(float eulerAngle);
/// Clamps to the turn of the range that lies nearest to `angle`.
float ClampAngle(float angle, float min, float max);

template <glm::length_t Size>
glm::vec<Size, float> Abs(glm::vec<Size, float> vector)
{
    return glm::abs(vector);
}

/// The angle from +X to the line from `vec1` to `vec2`, negative when the line falls.
float AngleBetween(Vec2 vec1, Vec2 vec2);
/// The same in the x-z plane.
float AngleBetween3D(Vec3 vec1, Vec3 vec2);
/// Zero for equal points.
Vec3 DirectionTo(Vec3 from, Vec3 target);
Vec3 PerpendicularVector2D(Vec3 vector, bool left = true);
/// About the z axis.
Vec3 RotateDirectionByAngle(Vec3 direction, float angle);
Quat LookAt2D(Vec3 from, Vec3 target);
/// A unit vector in the x-z plane.
Vec3 RotateByAngle(Vec3 vector, float radians);
Vec3 LimitMagnitude(Vec3 vector, float maxMagnitude);
/// Keeps only the turn about z. Ties go up.
Quat RoundRotation2D(Quat rotation, float anglePrecision);

// Circles take radians and, unless one is given, have radius 1. The 3D forms lie in the x-z plane.
float AngleOnCircle(Vec2 circleCenter, Vec2 pointOnCircle);
float AngleOnCircle3D(Vec3 circleCenter, Vec3 point);
Vec3 PointOnCircle(Vec3 circleCenter, float angle);
Vec3 PointOnCircle3D(Vec3 circleCenter, float angle);
Vec3 MoveInCircleByAngle3D(Vec3 circleCenter, float startAngle, float angle);
/// The point one frame further on.
Vec3 MoveInCircle(Vec3 circleCenter, float radius, float angleOnCircle, float angularVelocity,
    bool clockWise = false);

/// The first of the nearest objects that are closer than `maxDistance`, or none.
Ref<SceneObject> GetClosest(Vec3 referencePoint, std::span<const Ref<SceneObject>> objects,
    float maxDistance = std::numeric_limits<float>::infinity());
/// Negative infinity when there are no points.
Vec3 GetClosest(Vec3 referencePoint, std::span<const Vec3> points);

Colour MakeRandomColour();
/// 3, 4, 6 or 8 digits without "#". Anything else gives white.
Colour HexToColor(std::string_view hexCode);
/// "RRGGBBAA".
std::string ColorToHex(Colour colour);
bool AreColoursEqual(Colour colour1, Colour colour2, float tolerance = 0.02f);

} // namespace MathHelper
