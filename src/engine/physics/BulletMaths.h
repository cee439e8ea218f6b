/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, and compares
 * poses.
 */
#pragma once

#include "engine/scene/SceneObject.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vec3 v)
{
    return { v.x, v.y, v.z };
}

inline btQuaternion ToBullet(Quat q)
{
    return { q.x, q.y, q.z, q.w };
}

inline Vec3 FromBullet(const btVector3& v)
{
    return { v.x(), v.y(), v.z() };
}

// Quat is built with w first and btQuaternion with w last, so the order differs between the two
// directions.
inline Quat FromBullet(const btQuaternion& q)
{
    return { q.w(), q.x(), q.y(), q.z() };
}

inline btTransform MakePose(Vec3 position, Quat rotation = {})
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// Its place in the world, without the scale.
inline btTransform PoseOf(const SceneObject& object)
{
    return MakePose(object.GetPosition(), object.GetRotation());
}

inline bool AreAlike(const btTransform& a, const btTransform& b)
{
    // Compared with squared distances, so it stands for a thousandth of a unit. The third row of a
    // rotation follows from the other two and needs no test.
    constexpr float tolerance = 1e-6f;
    return a.getOrigin().distance2(b.getOrigin()) < tolerance
        && a.getBasis()[0].distance2(b.getBasis()[0]) < tolerance
        && a.getBasis()[1].distance2(b.getBasis()[1]) < tolerance;
}
