/*
 * Keeps a collider's Bullet shape, pose and role in step with its object. Refresh rebuilds the
 * shape if need be, moves the probe, looks up the rigidbody and then settles the role: a trigger
 * stays out of the simulation, a part of a free body is attached to its BodyProxy, and anything
 * else becomes an obstacle. The order counts, since the pose needs the turn of the new shape, and
 * the role needs both pose and rigidbody.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float SCALE_TOLERANCE = 0.001f;

} // namespace

ColliderProxy::ColliderProxy(Collider& collider, PhysicsWorld& world)
    : m_collider(collider)
    , m_object(*collider.GetObject())
    , m_world(world)
{
    m_probe.setUserPointer(this);
    m_probe.setFriction(1);
    // Bullet skips a pair in which neither object is active, so a sleeping body that rests on this
    // one costs no collision work.
    m_probe.setActivationState(ISLAND_SLEEPING);
    m_world.Add(*this);
}

ColliderProxy::~ColliderProxy()
{
    LeaveSimulation();
    m_world.Remove(*this);
}

Ref<SceneObject> ColliderProxy::GetOwner() const
{
    return m_rigidbody ? m_rigidbody->GetObject() : m_collider.GetObject();
}

std::span<const ColliderProxy::Listener> ColliderProxy::GetListeners()
{
    const Ref<SceneObject> owner = GetOwner();
    // The list is gathered again when the owner or its structure changes. Both are compared, as
    // two owners may have the same version number.
    if (owner == m_listenersOwner && owner->GetStructureVersion() == m_listenersVersion) {
        return m_listeners;
    }
    m_listenersOwner = owner;
    m_listenersVersion = owner->GetStructureVersion();
    m_listeners.clear();
    const auto gather = [this](const SceneObject& object) {
        for (const Ref<Component>& component : object.GetComponents<Component>()) {
            const Listener listener { component, component.As<ITriggerListener>().Get(),
                component.As<ICollisionListener>().Get() };
            if (listener.ofTriggers || listener.ofCollisions) {
                m_listeners.push_back(listener);
            }
        }
    };
    gather(m_object);
    // A collider on the body's own object would otherwise list the same components twice.
    if (owner != &m_object) {
        gather(*owner);
    }
    return m_listeners;
}

void ColliderProxy::Refresh()
{
    // Taken before the role can change, because ceasing to be scenery alters the scenery as much
    // as becoming it.
    const bool wasScenery = m_shape.Get() && IsScenery();
    m_isStale = false;
    m_version = m_object.GetPlacementVersion();
    // Once out of the simulation, the collider is put back by RefreshRole with the filter of its
    // new layer.
    if (std::exchange(m_layer, m_object.GetLayer()) != m_object.GetLayer()) {
        LeaveSimulation();
    }
    RefreshShape();

    const Vec3 centre = m_object.TransformPoint(m_collider.GetCentre());
    m_probe.setWorldTransform(MakePose(centre, m_object.GetRotation() * m_shape.GetTurn()));
    m_bounds = BoundsOf(*m_shape.Get(), GetPose());

    m_rigidbody = m_collider.GetRigidbody();
    RefreshRole();
    if (wasScenery || IsScenery()) {
        m_world.NoteSceneryChange();
    }
}

void ColliderProxy::RefreshShape()
{
    const Vec3 scale = m_object.GetWorldScale();
    // The scale is compared with the one last built for, so small changes add up until they pass
    // the tolerance. A new shape is built whatever the scale.
    if (!std::exchange(m_hasNewShape, false) && glm::distance(scale, m_scale) < SCALE_TOLERANCE) {
        return;
    }
    // The body's compound shape points to the shape that is about to be replaced, so it has to let
    // go first.
    if (m_carrier) {
        LeaveSimulation();
    }
    m_world.ForgetContactsOf(m_probe);
    m_scale = scale;
    m_collider.BuildShape(m_shape, scale);
    m_probe.setCollisionShape(m_shape.Get());
}

void ColliderProxy::RefreshRole()
{
    if (IsTrigger()) {
        return;
    }
    if (BodyProxy* carrier = m_rigidbody ? BodyProxy::Of(*m_rigidbody) : nullptr) {
        const btTransform pose = PoseOf(*m_rigidbody->GetObject()).inverseTimes(GetPose());
        // The pose is relative to the body, so it holds while both move together. Attaching again
        // takes the whole body out of the simulation and undoes its joints, hence the tolerance
        // for rounding.
        if (m_carrier != carrier || !AreAlike(pose, m_poseOnCarrier)) {
            LeaveSimulation();
            m_carrier = carrier;
            m_poseOnCarrier = pose;
            carrier->Attach(*this, pose);
        }
    } else if (m_probe.getBroadphaseHandle()) {
        // It is an obstacle already, so it is enough for its box in the broadphase to follow.
        m_world.GetSimulation().updateSingleAabb(&m_probe);
    } else {
        // Drops the body that carried the shape until now, if there was one.
        LeaveSimulation();
        const auto [group, mask] = m_world.GetFilter(m_layer);
        m_world.GetSimulation().addCollisionObject(&m_probe, group, mask);
    }
}

void ColliderProxy::LeaveSimulation()
{
    // Undoes either role, and does nothing when there is none.
    if (const Ref<BodyProxy> carrier = std::exchange(m_carrier, nullptr)) {
        carrier->Detach(*this);
    }
    if (m_probe.getBroadphaseHandle()) {
        m_world.GetSimulation().removeCollisionObject(&m_probe);
    }
}
