#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"

class BodyProxy;
class PhysicsWorld;

/// A collider as the world knows it, from being switched on to being switched off. Its Bullet
/// object serves queries and triggers. That object is also an obstacle in the simulation, unless
/// the collider is a trigger or a part of a free body, which then carries its shape.
class ColliderProxy : public Tracked {
public:
    /// Those who hear of the collider's contacts.
    struct Listener {
        Ref<Component> component;
        ITriggerListener* ofTriggers;
        ICollisionListener* ofCollisions;
    };

    static ColliderProxy* Of(const Collider& collider) { return collider.m_proxy.get(); }

    ColliderProxy(Collider& collider, PhysicsWorld& world);
    ~ColliderProxy() override;

    /// Catches up with the object.
    void Sync()
    {
        if (m_isStale || m_version != m_object.GetPlacementVersion()
            || m_layer != m_object.GetLayer()) {
            Refresh();
        }
    }
    void NoteBodyChange() { m_isStale = true; }
    void NoteShapeChange() { m_isStale = m_hasNewShape = true; }

    // As of the last `Sync`.
    Collider& GetCollider() const { return m_collider; }
    bool IsTrigger() const { return m_collider.IsTrigger(); }
    Layer GetLayer() const { return m_layer; }
    const Ref<Rigidbody>& GetRigidbody() const { return m_rigidbody; }
    bool IsScenery() const { return !m_rigidbody && !IsTrigger(); }
    const Bounds& GetBounds() const { return m_bounds; }
    const ColliderShape& GetShape() const { return m_shape; }
    const btTransform& GetPose() const { return m_probe.getWorldTransform(); }
    btCollisionObject& GetProbe() { return m_probe; }

    /// The object of its body, or else its own.
    Ref<SceneObject> GetOwner() const;
    std::span<const Listener> GetListeners();

private:
    void Refresh();
    void RefreshShape();
    void RefreshRole();
    void LeaveSimulation();

    Collider& m_collider;
    SceneObject& m_object;
    PhysicsWorld& m_world;

    bool m_isStale = true;
    bool m_hasNewShape = true;
    uint32_t m_version = 0;
    Layer m_layer;
    Vec3 m_scale;
    Bounds m_bounds;
    ColliderShape m_shape;
    btCollisionObject m_probe;

    Ref<Rigidbody> m_rigidbody;
    /// The free body that carries the shape, and where on it.
    Ref<BodyProxy> m_carrier;
    btTransform m_poseOnCarrier = btTransform::getIdentity();

    std::vector<Listener> m_listeners;
    Ref<SceneObject> m_listenersOwner;
    uint32_t m_listenersVersion = 0;
};
