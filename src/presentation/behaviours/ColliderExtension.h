#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace ColliderExtension {

/// About the collider's object: its own centre does not count.
Vec3 RandomPointInSphere(Ref<SphereCollider> sphere);
Vec3 RandomPointInBounds(const Bounds& bounds);

} // namespace ColliderExtension

namespace CollisionHelper {

/// Whether `target` overlaps one of the objects that lie closer to it than `distance`. A target
/// that has no collider counts as overlapping.
bool DoesIntersectWithOtherSpawnedObjects(
    Ref<SceneObject> target, std::span<const Ref<SceneObject>> objectsToCheck, float distance);

} // namespace CollisionHelper
