/*
 * Ties one scene object to one Bullet body. Sync takes up moves made from outside and puts the
 * body together when it is out of the simulation; BeginStep records the pose, and Show writes a
 * blend of that pose and the present one to the object. Attaching or detaching a collider takes
 * the body out, and the next Sync assembles it from the parts it then has. The placement last seen
 * on the object is remembered, which tells a teleport from the body's own motion.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float FRICTION = 0.7f;
/// Keeps thin limbs from whipping about faster than their joints can follow.
constexpr float LEAST_INERTIA_PER_MASS = 0.02f;
// Bullet may put a body to sleep once it stays below both of these for a while.
constexpr float RESTING_SPEED = 0.15f;
constexpr float RESTING_SPIN = 0.8f;

} // namespace

// The compound shape is declared before the body, so it exists when the body takes its address. It
// is still empty here, and the body joins the simulation at the first Sync.
BodyProxy::BodyProxy(Rigidbody& rigidbody, PhysicsWorld& world)
    : m_rigidbody(rigidbody)
    , m_object(*rigidbody.GetObject())
    , m_world(world)
    , m_body(rigidbody.m_mass, nullptr, &m_shape)
    , m_previousPose(PoseOf(m_object))
{
    for (Ref<SceneObject> above = m_object.GetParent(); above; above = above->GetParent()) {
        ++m_depth;
    }
    m_body.setUserPointer(this);
    m_body.setFriction(rigidbody.m_staysUpright ? 0 : FRICTION);
    m_body.setDamping(rigidbody.m_linearDamping, rigidbody.m_angularDamping);
    m_body.setSleepingThresholds(RESTING_SPEED, RESTING_SPIN);
    // An angular factor of zero keeps contacts and torques from turning the body. It also stays
    // awake, so a new velocity takes effect without waking it.
    if (rigidbody.m_staysUpright) {
        m_body.setAngularFactor(0);
        m_body.setActivationState(DISABLE_DEACTIVATION);
    }
    // Without the flag, Bullet would give the body the world's gravity when it is added.
    if (!rigidbody.m_useGravity) {
        m_body.setFlags(m_body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    SetPose(m_previousPose);
    NoteShownPlacement();
    m_world.Add(*this);
}

BodyProxy::~BodyProxy()
{
    LeaveSimulation();
    m_world.Remove(*this);
}

void BodyProxy::Attach(ColliderProxy& collider, const btTransform& pose)
{
    LeaveSimulation();
    m_parts.push_back({ &collider, pose });
}

void BodyProxy::Detach(const ColliderProxy& collider)
{
    // Leaving empties the compound shape, which would otherwise still point to the shape of the
    // collider that goes.
    LeaveSimulation();
    std::erase_if(m_parts, [&](const Part& part) { return part.collider == &collider; });
}

ColliderProxy* BodyProxy::GetPart(int index) const
{
    if (m_parts.empty()) {
        return nullptr;
    }
    // Child shapes are added in the order of the parts, so the indices agree. With three parts, -1
    // gives the first and 7 the last.
    return m_parts[Maths::Clamp(index, 0, static_cast<int>(m_parts.size()) - 1)].collider;
}

void BodyProxy::Sync()
{
    TakeUpTeleport();
    // Bullet fixes the group and mask when a body is added, so a new layer means leaving and
    // joining again.
    if (m_layer != m_object.GetLayer()) {
        LeaveSimulation();
    }
    if (!m_body.isInWorld()) {
        Assemble();
    }
}

void BodyProxy::Show(float fraction)
{
    // Has to come first, or a move made since the last Sync would be overwritten below.
    TakeUpTeleport();
    const btTransform pose = GetPose();
    m_object.SetPosition(FromBullet(m_previousPose.getOrigin().lerp(pose.getOrigin(), fraction)));
    if (!m_rigidbody.m_staysUpright) {
        m_object.SetRotation(Maths::Lerp(
            FromBullet(m_previousPose.getRotation()), FromBullet(pose.getRotation()), fraction));
    }
    NoteShownPlacement();
}

Bounds BodyProxy::GetBounds() const
{
    return BoundsOf(m_shape, m_body.getWorldTransform());
}

btTransform BodyProxy::ToBodySpace(const btTransform& pose) const
{
    return btTransform(pose.getBasis(), pose.getOrigin() - m_centreOfMass);
}

btTransform BodyProxy::GetPose() const
{
    const btTransform& centre = m_body.getWorldTransform();
    // Undoes SetPose: with the centre of mass at (0, 1, 0), an unturned body at height 5 has its
    // object's origin at height 4.
    return btTransform(centre.getBasis(), centre * -m_centreOfMass);
}

void BodyProxy::SetPose(const btTransform& pose)
{
    m_body.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * m_centreOfMass));
}

void BodyProxy::TakeUpTeleport()
{
    // Local values are compared, so an object that is merely carried along by its parent doesn't
    // count as teleported.
    const bool wasMoved = m_object.GetLocalPosition() != m_shownPosition;
    const bool wasTurned = m_object.GetLocalRotation() != m_shownRotation;
    if (!wasMoved && !wasTurned) {
        return;
    }
    btTransform pose = GetPose();
    if (wasMoved) {
        pose.setOrigin(ToBullet(m_object.GetPosition()));
        // The former pose jumps too, or Show would sweep the object across the gap.
        m_previousPose.setOrigin(pose.getOrigin());
    }
    if (wasTurned) {
        pose.setRotation(ToBullet(m_object.GetRotation()));
        m_previousPose.setBasis(pose.getBasis());
    }
    SetPose(pose);
    m_body.activate();
    NoteShownPlacement();
}

void BodyProxy::NoteShownPlacement()
{
    m_shownPosition = m_object.GetLocalPosition();
    m_shownRotation = m_object.GetLocalRotation();
}

void BodyProxy::Assemble()
{
    // Read before the centre of mass changes and written back after it, so the object's origin
    // stays where it was.
    const btTransform pose = GetPose();
    m_centreOfMass.setZero();
    for (const Part& part : m_parts) {
        // A plain mean, whatever the size of the parts: origins at x = 0 and x = 2 put the centre
        // at 1 and the children at -1 and 1. Without parts it stays zero and nothing is divided.
        m_centreOfMass += part.pose.getOrigin() / static_cast<float>(m_parts.size());
    }
    for (const Part& part : m_parts) {
        m_shape.addChildShape(ToBodySpace(part.pose), part.collider->GetShape().Get());
    }
    m_shape.recalculateLocalAabb();

    const float mass = m_rigidbody.m_mass;
    btVector3 inertia(0, 0, 0);
    m_shape.calculateLocalInertia(mass, inertia);
    inertia.setMax(ToBullet(Vec3(mass * LEAST_INERTIA_PER_MASS)));
    m_body.setMassProps(mass, inertia);
    SetPose(pose);

    m_layer = m_object.GetLayer();
    const auto [group, mask] = m_world.GetFilter(m_layer);
    m_world.GetSimulation().addRigidBody(&m_body, group, mask);
    m_body.activate();
}

void BodyProxy::LeaveSimulation()
{
    if (!m_body.isInWorld()) {
        return;
    }
    // Joints go first, since a Bullet constraint refers to the bodies it joins.
    m_world.UndoJointsOf(m_body);
    m_world.GetSimulation().removeRigidBody(&m_body);
    // Assemble adds all the parts anew, so any child left here would be there twice.
    while (m_shape.getNumChildShapes() > 0) {
        m_shape.removeChildShapeByIndex(0);
    }
}
