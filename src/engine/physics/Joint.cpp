/*
 * Ties a limb's body to the next one above it by a Bullet cone-twist constraint. Awake finds both
 * bodies and records the rest pose, enabling hands the joint to PhysicsWorld, and MakeConstraint
 * builds the constraint from the two.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

void Joint::Awake()
{
    const Ref<SceneObject> parent = GetObject()->GetParent();
    m_limb = GetComponent<Rigidbody>();
    // The search starts at the parent so that it can't yield the limb's own body.
    m_trunk = parent ? parent->GetComponentInParent<Rigidbody>() : nullptr;
    if (!m_limb || !m_trunk) {
        throw ContentError("a joint needs a Rigidbody on its object and one above it");
    }
    m_restRotation =
        glm::conjugate(m_trunk->GetObject()->GetRotation()) * GetObject()->GetRotation();
}

void Joint::OnEnable()
{
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable()
{
    PhysicsWorld::Get().Remove(*this);
}

btTypedConstraint* Joint::MakeConstraint() const
{
    BodyProxy* limb = m_limb ? BodyProxy::Of(*m_limb) : nullptr;
    BodyProxy* trunk = m_trunk ? BodyProxy::Of(*m_trunk) : nullptr;
    if (!limb || !trunk) {
        return nullptr;
    }
    // Bullet twists about X.
    const Quat ontoAxis = Maths::FromToRotation(Maths::RIGHT, m_limits.axis);
    const SceneObject& trunkObject = trunk->GetObject();
    const Vec3 socket = trunkObject.InverseTransformDirection(
        GetObject()->GetPosition() - trunkObject.GetPosition());

    // Both frames name the same point, the limb's origin, and without a bias they coincide in the
    // rest pose; the limits count from there.
    auto* constraint = new btConeTwistConstraint(trunk->GetBody(), limb->GetBody(),
        trunk->ToBodySpace(MakePose(socket, m_restRotation * m_limits.bias * ontoAxis)),
        limb->ToBodySpace(MakePose({}, ontoAxis)));
    const float swing = m_limits.swing * Maths::DEGREES_TO_RADIANS;
    constraint->setLimit(swing, swing, m_limits.twist * Maths::DEGREES_TO_RADIANS);
    return constraint;
}
