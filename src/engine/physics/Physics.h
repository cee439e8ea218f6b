#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query sees triggers.
enum class Triggers { HIT, IGNORE };

/// Questions to the one world of colliders that all open scenes share. The answers hold for where
/// the objects are now, not for where they were at the last fixed step.
namespace Physics {

constexpr float UNLIMITED = 10'000;

Vec3 GetGravity();
/// All but the layers that Engine/Physics.json hides from rays.
LayerMask GetDefaultRayLayers();

/// The nearest hit. A collider in which the ray begins is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED,
    LayerMask layers = GetDefaultRayLayers(), Triggers triggers = Triggers::HIT);

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius,
    LayerMask layers = LayerMask::Everything(), Triggers triggers = Triggers::HIT);

/// Whatever their layers. False when either is switched off, or both are concave meshes.
bool Overlap(Ref<Collider> first, Ref<Collider> second);

/// The solid colliders that are switched on and belong to no body.
std::vector<Ref<Collider>> GetScenery();
/// Changes whenever one of those comes, goes or moves.
uint32_t GetSceneryVersion();

} // namespace Physics
