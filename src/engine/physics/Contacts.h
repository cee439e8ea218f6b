#pragma once

#include "engine/scene/SceneObject.h"

class Collider;

// Listeners hear while they are enabled, at the end of a fixed step, if they are on the object of
// one of the two colliders or of its `Rigidbody`. The first step of a contact reports an enter and
// then a stay. A contact that ends because a collider is switched off or destroyed reports no exit.

/// For a component that wants to know of overlaps between a trigger and another collider. One of
/// the two must belong to a `Rigidbody`, which may be kinematic.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) { }
    virtual void OnTriggerStay(Ref<Collider> /*other*/) { }
    virtual void OnTriggerExit(Ref<Collider> /*other*/) { }

protected:
    ~ITriggerListener() = default;
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    /// The object of the other one's `Rigidbody`, or else its own.
    Ref<SceneObject> object;
    /// The deepest point of the contact; in an exit, the last that there was.
    Vec3 point;
    /// Away from the other one.
    Vec3 normal;
};

/// For a component that wants to know of touches. One side must be a body that is not kinematic.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) { }
    virtual void OnCollisionStay(const Collision& /*collision*/) { }
    virtual void OnCollisionExit(const Collision& /*collision*/) { }

protected:
    ~ICollisionListener() = default;
};
