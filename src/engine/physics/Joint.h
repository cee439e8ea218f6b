#pragma once

#include "engine/physics/Rigidbody.h"

class btTypedConstraint;

/// How far a joint gives, in degrees.
struct JointLimits {
    /// The direction of the limb, in its own object's space.
    Vec3 axis = Maths::UP;
    /// The half angle of the cone in which the limb swings.
    float swing = 45;
    /// About the limb's own axis, either way.
    float twist = 20;
    /// Turns the cone away from the rest pose, as for a knee, which bends only one way.
    Quat bias;

    FIELDS(axis, swing, twist, bias);
};

/// A ball joint at the object's origin between its `Rigidbody` and the next one above it. It holds
/// while both are free. The pose in which it wakes is its rest pose.
class Joint : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Holds from the next time that the bodies are set free.
    void SetLimits(const JointLimits& limits) { m_limits = limits; }

private:
    friend class PhysicsWorld;

    /// The caller owns it. Null unless both bodies are free.
    btTypedConstraint* MakeConstraint() const;

    JointLimits m_limits;
    Ref<Rigidbody> m_limb;
    Ref<Rigidbody> m_trunk;
    /// Of the limb, relative to the trunk.
    Quat m_restRotation;

    COMPONENT(Joint, Component, m_limits);
};
