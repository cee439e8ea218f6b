/*
 * Runs the shared Bullet simulation and finds out which colliders meet. In a physics phase, Step
 * syncs the proxies with their objects, sweeps the bodies marked for it, lets Bullet advance and
 * reads the contact points. It then moves the objects to their new poses and syncs again, so that
 * the trigger tests see the end of the step, before the ContactTracker reports. Joints wait in
 * m_joints and get their constraint in Sync once both bodies are free.
 */
#include "engine/physics/PhysicsWorld.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view SETTINGS_FILE = "Engine/Physics.json";
/// Colliders that are nearer than this touch.
constexpr float TOUCH_GAP = 0.01f;
/// The share of a penetration that one step undoes.
constexpr float RECOVERY = 0.5f;

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    bool isOverlapping = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
        const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet also reports points that are still a little apart; a negative distance means real
        // penetration.
        isOverlapping |= point.getDistance() < 0;
        return 0;
    }
};

/// The first thing in the way of a body.
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    const btRigidBody& body;

    SweepResult(const btRigidBody& swept, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to)
        , body(swept)
    {
        // With the body's own layers, the sweep is stopped by the same things as the simulation.
        // The body must already be in the world, or it has no handle.
        m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* other) const override
    {
        return other->m_clientObject != &body && ClosestConvexResultCallback::needsCollision(other);
    }
};

// A rigid body's user pointer holds its BodyProxy, which finds the collider by part number; that
// of another object holds the collider itself.
ColliderProxy* ColliderOf(const btCollisionObject& object, int part)
{
    if (btRigidBody::upcast(&object)) {
        return static_cast<BodyProxy*>(object.getUserPointer())->GetPart(part);
    }
    return static_cast<ColliderProxy*>(object.getUserPointer());
}

} // namespace

bool PhysicsWorld::PairFilter::needBroadphaseCollision(
    btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    const auto isFree = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // One direction of the layer test is enough because ReadSettings makes the matrix symmetric.
    // Two static objects need no pair.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (isFree(a) || isFree(b));
}

PhysicsWorld::PhysicsWorld()
{
    ReadSettings();
    m_simulation.setGravity(ToBullet(m_settings.gravity));
    m_simulation.setForceUpdateAllAabbs(false);
    m_simulation.getPairCache()->setOverlapFilterCallback(&m_pairFilter);
    // Getting out of a wall must add no speed, or a walker without friction would drift off.
    m_simulation.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    m_simulation.getSolverInfo().m_erp2 = RECOVERY;
}

void PhysicsWorld::ReadSettings()
{
    const std::optional<Json> json = Assets::ReadJson(SETTINGS_FILE);
    if (!json) {
        throw ContentError(fmt::format("{} is missing", SETTINGS_FILE));
    }
    ReadFields(m_settings, *json, SETTINGS_FILE);
    for (const auto& [name, others] : m_settings.contacts) {
        const Layer layer = Layer::Named(name);
        // Added to what is there, as an earlier entry may have mirrored bits into this row. If
        // layer 2 names layer 5, row 2 gets bit 5 and row 5 gets bit 2.
        m_matrix[layer.index] = m_matrix[layer.index] | others;
        for (int other = 0; other < Layer::COUNT; ++other) {
            if (others.Contains({ other })) {
                m_matrix[other] = m_matrix[other] | LayerMask::Of(layer);
            }
        }
    }
}

void PhysicsWorld::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::PHYSICS) {
        Step();
    }
    // The fraction is 1 while a step is due. So `FixedUpdate` sees the bodies where they are, and
    // `Update` where they will be drawn.
    if (phase == FramePhase::PHYSICS || phase == FramePhase::POINTERS) {
        ShowBodies(Time::FixedStepFraction());
    }
}

void PhysicsWorld::Add(ColliderProxy& collider)
{
    m_colliders.push_back(&collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider)
{
    std::erase(m_colliders, &collider);
    if (collider.IsScenery()) {
        NoteSceneryChange();
        // Something may have been resting on it.
        for (BodyProxy* body : m_bodies) {
            body->GetBody().activate();
        }
    }
}

void PhysicsWorld::Add(BodyProxy& body)
{
    // Keeps the list sorted by depth, newcomers after their equals, so shallower bodies are synced
    // and shown before deeper ones.
    m_bodies.insert(
        std::ranges::upper_bound(m_bodies, body.GetDepth(), {}, &BodyProxy::GetDepth), &body);
}

void PhysicsWorld::Remove(Joint& joint)
{
    const auto link = std::ranges::find(m_joints, &joint, &Link::joint);
    if (link != m_joints.end()) {
        Undo(*link);
        m_joints.erase(link);
    }
}

void PhysicsWorld::NoteBodyChange(Ref<SceneObject> object)
{
    for (ColliderProxy* collider : m_colliders) {
        if (collider->GetCollider().GetObject()->IsWithin(object)) {
            collider->NoteBodyChange();
        }
    }
}

void PhysicsWorld::ForgetContactsOf(btCollisionObject& object)
{
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle()) {
        m_simulation.getPairCache()->cleanProxyFromPairs(handle, &m_dispatcher);
    }
}

// A constraint refers to its two bodies, so it must go before one of them does. The link stays,
// and Sync makes a new constraint when MakeConstraint allows it.
void PhysicsWorld::UndoJointsOf(const btRigidBody& body)
{
    for (Link& link : m_joints) {
        const btTypedConstraint* made = link.constraint.get();
        if (made && (&made->getRigidBodyA() == &body || &made->getRigidBodyB() == &body)) {
            Undo(link);
        }
    }
}

void PhysicsWorld::Sync()
{
    for (ColliderProxy* collider : m_colliders) {
        collider->Sync();
    }
    for (BodyProxy* body : m_bodies) {
        body->Sync();
    }
    // Joints come last because they build on the bodies' proxies; one that yields no constraint is
    // tried again at the next sync.
    for (Link& link : m_joints) {
        if (!link.constraint) {
            Make(link);
        }
    }
}

bool PhysicsWorld::Overlap(btCollisionObject& first, btCollisionObject& second)
{
    OverlapResult result;
    m_simulation.contactPairTest(&first, &second, result);
    return result.isOverlapping;
}

PhysicsWorld::Filter PhysicsWorld::GetFilter(Layer layer) const
{
    return { static_cast<int>(LayerMask::Of(layer).bits),
        static_cast<int>(m_matrix[layer.index].bits) };
}

void PhysicsWorld::Step()
{
    Sync();
    if (!m_bodies.empty()) {
        for (BodyProxy* body : m_bodies) {
            body->BeginStep();
            if (body->IsSwept()) {
                Sweep(*body);
            }
        }
        // With zero substeps Bullet advances once by the given time and doesn't divide it by a
        // clock of its own.
        m_simulation.stepSimulation(Time::Delta(), 0);
        FindTouches();
        ShowBodies(1);
        Sync();
    }
    FindOverlaps();
    m_contacts.Report();
}

void PhysicsWorld::ShowBodies(float fraction)
{
    for (BodyProxy* body : m_bodies) {
        body->Show(fraction);
    }
}

void PhysicsWorld::Make(Link& link)
{
    link.constraint.reset(link.joint->MakeConstraint());
    if (link.constraint) {
        // True turns off collisions between the two linked bodies, which may overlap at the
        // socket.
        m_simulation.addConstraint(link.constraint.get(), true);
    }
}

void PhysicsWorld::Undo(Link& link)
{
    if (link.constraint) {
        m_simulation.removeConstraint(link.constraint.get());
        link.constraint.reset();
    }
}

void PhysicsWorld::Sweep(BodyProxy& body)
{
    btRigidBody& moving = body.GetBody();
    const btVector3 from = moving.getCenterOfMassPosition();
    const btVector3 to = from + moving.getLinearVelocity() * Time::Delta();
    if (from.distance2(to) < TOUCH_GAP * TOUCH_GAP) {
        return;
    }
    const Vec3 extents = BoundsOf(*moving.getCollisionShape()).max;
    // The smallest half extent becomes the radius: 0.1, 0.1 and 0.5 give a sphere of 0.1. BoundsOf
    // leaves out the padding, which would make it too large.
    const btSphereShape core(std::min({ extents.x, extents.y, extents.z }));
    SweepResult hit(moving, from, to);
    m_simulation.convexSweepTest(&core, MakePose(FromBullet(from)), MakePose(FromBullet(to)), hit);
    if (!hit.hasHit()) {
        return;
    }
    // Stops the body at the obstacle: on a way from 0 to 2, a fraction of 0.25 puts it at 0.5.
    // Taking its speed keeps the coming step from carrying it through.
    moving.translate((to - from) * hit.m_closestHitFraction);
    moving.setLinearVelocity({ 0, 0, 0 });
    if (ColliderProxy* other = ColliderOf(*hit.m_hitCollisionObject, 0)) {
        // Recorded here, since the halted body may yield no contact point in the step; if it does,
        // Report merges the two.
        m_contacts.AddTouch(*body.GetPart(0), *other, FromBullet(hit.m_hitPointWorld),
            FromBullet(hit.m_hitNormalWorld), 0);
    }
}

void PhysicsWorld::FindTouches()
{
    for (int m = 0; m < m_dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *m_dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderProxy* first = ColliderOf(*manifold.getBody0(), point.m_index0);
            ColliderProxy* second = ColliderOf(*manifold.getBody1(), point.m_index1);
            // A fast bounce may part the two within the step; the impulse shows that they met,
            // even at a gap of 0.05.
            const bool touches = point.getDistance() < TOUCH_GAP || point.getAppliedImpulse() > 0;
            if (first && second && touches) {
                // Bullet's normal on B points towards A, which is the first collider, as AddTouch
                // expects.
                m_contacts.AddTouch(*first, *second, FromBullet(point.getPositionWorldOnB()),
                    FromBullet(point.m_normalWorldOnB), point.getDistance());
            }
        }
    }
}

void PhysicsWorld::FindOverlaps()
{
    m_triggers.clear();
    std::ranges::copy_if(m_colliders, std::back_inserter(m_triggers), &ColliderProxy::IsTrigger);

    for (ColliderProxy* mover : m_colliders) {
        if (!mover->GetRigidbody()) {
            continue;
        }
        const LayerMask partners = m_matrix[mover->GetLayer().index];
        // A solid mover is tested against triggers alone, a trigger against both kinds. Two moving
        // triggers find each other twice, and Report drops the duplicate.
        for (ColliderProxy* other : mover->IsTrigger() ? m_colliders : m_triggers) {
            if (partners.Contains(other->GetLayer())
                && Intersect(mover->GetBounds(), other->GetBounds())
                && mover->GetRigidbody() != other->GetRigidbody()
                && Overlap(mover->GetProbe(), other->GetProbe())) {
                m_contacts.AddOverlap(*mover, *other);
            }
        }
    }
}
