#pragma once

#include "engine/physics/BulletMaths.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

class ColliderProxy;
class PhysicsWorld;

/// A body as the simulation knows it, for as long as it is free. Bullet keeps a body by its centre
/// of mass, which is taken to lie amid its colliders; this class converts to the object's origin.
class BodyProxy : public Tracked {
public:
    static BodyProxy* Of(const Rigidbody& rigidbody) { return rigidbody.m_proxy.get(); }

    BodyProxy(Rigidbody& rigidbody, PhysicsWorld& world);
    ~BodyProxy() override;

    /// `pose` is relative to the body's object.
    void Attach(ColliderProxy& collider, const btTransform& pose);
    void Detach(const ColliderProxy& collider);
    /// By the index that Bullet gives in a contact; null when there is no such part.
    ColliderProxy* GetPart(int index) const;

    /// Takes up a teleport, and a change of the parts.
    void Sync();
    void BeginStep() { m_previousPose = GetPose(); }
    /// Places the object between the last two steps.
    void Show(float fraction);

    btRigidBody& GetBody() { return m_body; }
    const SceneObject& GetObject() const { return m_object; }
    /// How many ancestors the object has.
    int GetDepth() const { return m_depth; }
    bool IsSwept() const { return m_rigidbody.m_isSwept && !m_parts.empty(); }
    Bounds GetBounds() const;
    /// Takes a pose in the object's space to the space of the Bullet body.
    btTransform ToBodySpace(const btTransform& pose) const;

private:
    struct Part {
        ColliderProxy* collider;
        btTransform pose;
    };

    btTransform GetPose() const;
    void SetPose(const btTransform& pose);
    void TakeUpTeleport();
    void NoteShownPlacement();
    void Assemble();
    void LeaveSimulation();

    Rigidbody& m_rigidbody;
    SceneObject& m_object;
    PhysicsWorld& m_world;
    int m_depth = 0;

    std::vector<Part> m_parts;
    btCompoundShape m_shape { false };
    btRigidBody m_body;
    btVector3 m_centreOfMass { 0, 0, 0 };
    Layer m_layer;

    btTransform m_previousPose;
    /// What was last written to the object; anything else there is a teleport.
    Vec3 m_shownPosition;
    Quat m_shownRotation;
};
