/*
 * Makes the Bullet shape of a collider and gives its surface back as triangles. One storage holds
 * a single shape at a time, so each new shape destroys the former, and whatever points to that
 * must have let go or be given the new one. Meshes keep their corners to hand them out again,
 * while round shapes and boxes are given as a prism that fills their bounds.
 */
#include "engine/physics/ColliderShape.h"

namespace {

/// Bullet needs some volume, also of an object that is scaled to nothing.
constexpr float LEAST_RADIUS = 0.001f;
/// Bullet rounds edges off by this much.
constexpr float MARGIN = 0.01f;

// The tangent of 22.5 degrees, about 0.414. It makes the octagon regular, with sides that touch
// the unit circle from outside.
constexpr float OCTAGON_SIDE = std::numbers::sqrt2_v<float> - 1;
constexpr Vec2 SQUARE[] { { 1, 1 }, { -1, 1 }, { -1, -1 }, { 1, -1 } };
constexpr Vec2 OCTAGON[] { { 1, OCTAGON_SIDE }, { OCTAGON_SIDE, 1 }, { -OCTAGON_SIDE, 1 },
    { -1, OCTAGON_SIDE }, { -1, -OCTAGON_SIDE }, { -OCTAGON_SIDE, -1 }, { OCTAGON_SIDE, -1 },
    { 1, -OCTAGON_SIDE } };

// Two triangles a side and a fan at each end: 12 for the square, 28 for the octagon.
void AppendPrism(std::span<const Vec2> outline, Vec3 extents, std::vector<Vec3>& corners)
{
    const auto at = [&](size_t index, float y) {
        // Wraps round, so that the last side closes on the first corner.
        const Vec2& point = outline[index % outline.size()];
        return Vec3(point.x, y, point.y) * extents;
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        corners.insert(corners.end(), { at(i, -1), at(i, 1), at(i + 1, 1) });
        corners.insert(corners.end(), { at(i, -1), at(i + 1, 1), at(i + 1, -1) });
    }
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        // The two ends run in opposite orders, so that both face outward.
        corners.insert(corners.end(), { at(0, 1), at(i + 1, 1), at(i, 1) });
        corners.insert(corners.end(), { at(0, -1), at(i, -1), at(i + 1, -1) });
    }
}

} // namespace

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose)
{
    btVector3 low;
    btVector3 high;
    shape.getAabb(pose, low, high);
    return { FromBullet(low) + BOUNDS_PADDING, FromBullet(high) - BOUNDS_PADDING };
}

void ColliderShape::MakeBox(Vec3 size)
{
    // Bullet takes half the size, and each axis has its own minimum: (2, 0, 4) becomes (1, 0.001,
    // 2).
    m_shape = &m_storage.emplace<Padded<btBoxShape>>(ToBullet(glm::max(size * 0.5f, LEAST_RADIUS)));
    // Bullet may already have chosen a smaller margin for a thin box, and that one is kept.
    m_shape->setMargin(std::min(m_shape->getMargin(), MARGIN));
}

void ColliderShape::MakeSphere(float radius)
{
    m_shape = &m_storage.emplace<Padded<btSphereShape>>(std::max(radius, LEAST_RADIUS));
}

void ColliderShape::MakeCapsule(float radius, float height, Quat turn)
{
    // Bullet measures a capsule between the centres of its round ends: a radius of 0.5 and a
    // height of 2 leave 1. A height below the diameter leaves the minimum, which is nearly a
    // sphere.
    m_shape = &m_storage.emplace<Padded<btCapsuleShape>>(
        std::max(radius, LEAST_RADIUS), std::max(height - 2 * radius, LEAST_RADIUS));
    // Bullet's capsule stands along y, so the turn is kept apart and goes into the pose of the
    // probe.
    m_turn = turn;
}

void ColliderShape::MakeMesh(std::vector<Vec3> corners, bool isConvex)
{
    m_meshCorners = std::move(corners);
    // With no corners there is nothing to build from, so a sphere of the least radius stands in.
    if (m_meshCorners.empty()) {
        MakeSphere(0);
    } else if (isConvex) {
        auto& hull = m_storage.emplace<Padded<btConvexHullShape>>(&m_meshCorners[0].x,
            static_cast<int>(m_meshCorners.size()), static_cast<int>(sizeof(Vec3)));
        hull.setMargin(MARGIN);
        hull.optimizeConvexHull();
        // Comes last, since the stored bounds depend on the margin and on the points that are
        // left.
        hull.recalcLocalAabb();
        m_shape = &hull;
    } else {
        auto mesh = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i + 2 < m_meshCorners.size(); i += 3) {
            mesh->addTriangle(ToBullet(m_meshCorners[i]), ToBullet(m_meshCorners[i + 1]),
                ToBullet(m_meshCorners[i + 2]));
        }
        m_shape = &m_storage.emplace<Padded<btBvhTriangleMeshShape>>(mesh.get(), true);
        // Bullet's shape only refers to the triangles, so they have to live as long as it does.
        // They are stored after the new shape is in place, which means the former triangles
        // outlast the former shape.
        m_mesh = std::move(mesh);
    }
}

void ColliderShape::AppendTriangles(const btTransform& pose, std::vector<Vec3>& corners) const
{
    const size_t first = corners.size();
    if (m_meshCorners.empty()) {
        const bool isBox = std::holds_alternative<Padded<btBoxShape>>(m_storage);
        // These shapes are centred on their origin, so the upper bound is half the size. The sides
        // of the octagon touch the round shape, and its corners stick out by about 8 percent.
        AppendPrism(
            isBox ? std::span<const Vec2>(SQUARE) : OCTAGON, BoundsOf(*m_shape).max, corners);
    } else {
        corners.insert(corners.end(), m_meshCorners.begin(), m_meshCorners.end());
    }
    // Corners that the caller already had are left as they are.
    for (Vec3& corner : std::span(corners).subspan(first)) {
        corner = FromBullet(pose * ToBullet(corner));
    }
}
