/*
 * Answers rays and overlap questions by walking the colliders of PhysicsWorld one by one. The
 * geometric queries go through SyncedWorld, which first brings the world up to the objects'
 * present poses, while GetSceneryVersion syncs the scenery alone. Cheap tests of layer and bounds
 * come before Bullet's exact ones.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

/// Bullet's rays lose precision with their length, so each is cut to the collider's bounds and
/// this.
constexpr float RAY_PADDING = 0.1f;

PhysicsWorld& SyncedWorld()
{
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world;
}

bool IsSought(const ColliderProxy& collider, LayerMask layers, Triggers triggers)
{
    return layers.Contains(collider.GetLayer())
        && (triggers == Triggers::HIT || !collider.IsTrigger());
}

/// The distances along the ray between which it is near the box; empty when `x` is above `y`.
Vec2 Clip(const Ray& ray, float maxDistance, const Bounds& bounds)
{
    // Each axis narrows the span to its own slab. A ray from x = 0 along X with a limit of 10,
    // against a box from 5 to 6, keeps 4.9 to 6.1.
    Vec2 span(0, maxDistance);
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.min[axis] - RAY_PADDING - ray.origin[axis];
        const float high = bounds.max[axis] + RAY_PADDING - ray.origin[axis];
        // A ray parallel to a slab can't be divided by its zero; it passes if it starts between
        // the faces and otherwise misses.
        if (const float along = ray.direction[axis]; along != 0) {
            span.x = std::max(span.x, std::min(low / along, high / along));
            span.y = std::min(span.y, std::max(low / along, high / along));
        } else if (low > 0 || high < 0) {
            return { 1, 0 };
        }
    }
    return span;
}

std::optional<RaycastHit> CastAt(ColliderProxy& collider, const Ray& ray, float maxDistance)
{
    const Vec2 span = Clip(ray, maxDistance, collider.GetBounds());
    if (span.x >= span.y) {
        return std::nullopt;
    }
    const btTransform from = MakePose(ray.PointAt(span.x));
    const btTransform to = MakePose(ray.PointAt(span.y));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(
        from, to, &collider.GetProbe(), collider.GetShape().Get(), collider.GetPose(), result);
    // A fraction of zero means that the ray starts in contact with the shape, which doesn't count
    // as a hit.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) {
        return std::nullopt;
    }
    // The fraction is a share of the cut span, not of the whole ray: a twelfth of the way from 4.9
    // to 6.1 is 5.
    const float distance = Maths::Lerp(span.x, span.y, result.m_closestHitFraction);
    return RaycastHit { &collider.GetCollider(), ray.PointAt(distance),
        FromBullet(result.m_hitNormalWorld), distance };
}

} // namespace

Vec3 Physics::GetGravity()
{
    return PhysicsWorld::Get().GetSettings().gravity;
}

LayerMask Physics::GetDefaultRayLayers()
{
    return ~PhysicsWorld::Get().GetSettings().hiddenFromRays;
}

std::optional<RaycastHit> Physics::Raycast(
    const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    // With a direction of length one, distances along the ray are in world units.
    const Ray unit { ray.origin, Maths::Normalised(ray.direction) };
    std::optional<RaycastHit> nearest;
    if (unit.direction == Vec3()) {
        return nearest;
    }
    for (ColliderProxy* collider : SyncedWorld().GetColliders()) {
        if (!IsSought(*collider, layers, triggers)) {
            continue;
        }
        // The best distance so far becomes the next limit, so a later hit is nearer without a
        // comparison, and colliders beyond it fail on their bounds.
        if (const auto hit = CastAt(*collider, unit, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(
    Vec3 centre, float radius, LayerMask layers, Triggers triggers)
{
    btSphereShape shape(radius);
    // This sphere is not added to the world; it lives for the query alone.
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.setWorldTransform(MakePose(centre));
    const Bounds bounds { centre - radius, centre + radius };

    PhysicsWorld& world = SyncedWorld();
    std::vector<Ref<Collider>> found;
    for (ColliderProxy* collider : world.GetColliders()) {
        if (IsSought(*collider, layers, triggers) && Intersect(bounds, collider->GetBounds())
            && world.Overlap(sphere, collider->GetProbe())) {
            found.emplace_back(&collider->GetCollider());
        }
    }
    return found;
}

bool Physics::Overlap(Ref<Collider> first, Ref<Collider> second)
{
    ColliderProxy* a = ColliderProxy::Of(*first);
    ColliderProxy* b = ColliderProxy::Of(*second);
    return a && b && SyncedWorld().Overlap(a->GetProbe(), b->GetProbe());
}

std::vector<Ref<Collider>> Physics::GetScenery()
{
    std::vector<Ref<Collider>> scenery;
    for (const ColliderProxy* collider : SyncedWorld().GetColliders()) {
        if (collider->IsScenery()) {
            scenery.emplace_back(&collider->GetCollider());
        }
    }
    return scenery;
}

uint32_t Physics::GetSceneryVersion()
{
    PhysicsWorld& world = PhysicsWorld::Get();
    // A move counts once the collider is synced, so the scenery must be synced before the number
    // is read.
    for (ColliderProxy* collider : world.GetColliders()) {
        if (collider->IsScenery()) {
            collider->Sync();
        }
    }
    return world.GetSceneryVersion();
}
