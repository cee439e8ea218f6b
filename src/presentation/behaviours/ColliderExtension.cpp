/*
 * Picks random points within colliders and tells whether a placed object hits its neighbours. The
 * overlap test goes from cheap to dear: identity and distance first, the physics query last,
 * ending at the first hit.
 */
#include "presentation/behaviours/ColliderExtension.h"

#include "core/logging/Debugger.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

Vec3 ColliderExtension::RandomPointInSphere(Ref<SphereCollider> sphere)
{
    const Ref<SceneObject> object = sphere->GetObject();
    // A radius of 2 on an object scaled by 3 reaches up to 6 from its position.
    return object->GetPosition()
        + Random::InsideUnitSphere() * sphere->GetRadius() * object->GetLocalScale().x;
}

Vec3 ColliderExtension::RandomPointInBounds(const Bounds& bounds)
{
    return { Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y),
        Random::Range(bounds.min.z, bounds.max.z) };
}

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
    Ref<SceneObject> target, std::span<const Ref<SceneObject>> objectsToCheck, float distance)
{
    const Ref<Collider> own = target->GetComponent<Collider>();
    if (!own) {
        return true;
    }
    for (const Ref<SceneObject>& object : objectsToCheck) {
        // Squares are compared to spare a root: with `distance` 3, a squared gap of 9 or more is
        // skipped.
        if (!object || object == target
            || Maths::LengthSquared(object->GetPosition() - target->GetPosition())
                >= distance * distance) {
            continue;
        }
        const Ref<Collider> other = object->GetComponent<Collider>();
        // A collider that is not convex is logged and passed over, so it never makes the answer
        // true.
        if (other && !other->IsConvex()) {
            Debugger::Log(
                "Overlapping will happen. " + object->GetName() + " needs a convex mesh collider");
        } else if (other && Physics::Overlap(own, other)) {
            return true;
        }
    }
    return false;
}
