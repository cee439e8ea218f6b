#pragma once

#include "engine/physics/BulletMaths.h"

#include <btBulletCollisionCommon.h>

#include <variant>

constexpr float BOUNDS_PADDING = 0.02f;

/// Bullet drops a body's contact as soon as the bounding boxes part. Without this room a walker
/// that stands exactly on the floor would lose it, and sink in for a step.
template <class Shape>
struct Padded : Shape {
    using Shape::Shape;

    void getAabb(const btTransform& pose, btVector3& low, btVector3& high) const override
    {
        Shape::getAabb(pose, low, high);
        low -= ToBullet(Vec3(BOUNDS_PADDING));
        high += ToBullet(Vec3(BOUNDS_PADDING));
    }
};

/// Of a padded shape, or a compound of such, without the padding.
Bounds BoundsOf(
    const btCollisionShape& shape, const btTransform& pose = btTransform::getIdentity());

/// The Bullet shape of one collider at its size in the world. The simple kinds are remade in place,
/// so a collider on a bouncing object allocates nothing.
class ColliderShape {
public:
    void MakeBox(Vec3 size);
    void MakeSphere(float radius);
    /// `turn` takes the upright capsule onto its axis.
    void MakeCapsule(float radius, float height, Quat turn);
    /// Three corners a triangle.
    void MakeMesh(std::vector<Vec3> corners, bool isConvex);

    btCollisionShape* Get() const { return m_shape; }
    Quat GetTurn() const { return m_turn; }
    void AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const;

private:
    std::vector<Vec3> m_meshCorners;
    std::unique_ptr<btTriangleMesh> m_mesh;
    std::variant<std::monostate, Padded<btBoxShape>, Padded<btSphereShape>, Padded<btCapsuleShape>,
        Padded<btConvexHullShape>, Padded<btBvhTriangleMeshShape>>
        m_storage;
    btCollisionShape* m_shape = nullptr;
    Quat m_turn;
};
