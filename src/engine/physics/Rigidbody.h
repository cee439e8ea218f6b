#pragma once

#include "engine/scene/Component.h"

class BodyProxy;

enum class ForceMode {
    /// These two push for 0.02 s even in slow motion, so a shot or a blast is always as strong.
    FORCE,
    ACCELERATION,
    IMPULSE,
    VELOCITY_CHANGE,
};

/// Hands an object, with the colliders on and below it, to the simulation, which moves it in the
/// world whatever its parent does. Placing the object by hand teleports the body. Between fixed
/// steps the object is shown on its way from the one before to the last.
///
/// A kinematic body is moved only by its object, and takes no velocity and no force.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    void OnEnable() override { RefreshProxy(); }
    void OnDisable() override { RefreshProxy(); }
    void CheckContent() const override;

    bool IsKinematic() const { return m_isKinematic; }
    /// A change of this, like switching the body off, brings it to rest.
    void SetKinematic(bool isKinematic);

    // These two hold from the next time that the body is set free.
    void SetMass(float mass) { m_mass = mass; }
    void SetDamping(float linear, float angular);

    Vec3 GetVelocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 GetAngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::FORCE);
    /// A `FORCE` away from `centre` that fades to nothing at `radius`; with a radius of 0 it does
    /// not fade. It lands off centre, and so also spins the body.
    void AddExplosionForce(float force, Vec3 centre, float radius);

private:
    friend class BodyProxy;

    void RefreshProxy();

    float m_mass = 1;
    bool m_isKinematic = false;
    bool m_useGravity = true;
    /// For a walker: nothing turns it, and it slides without friction.
    bool m_staysUpright = false;
    /// For a projectile: its way is swept ahead, and it stops dead on the first thing in it.
    bool m_isSwept = false;
    /// The share of the speed that is lost in a second.
    float m_linearDamping = 0;
    float m_angularDamping = 0.05f;
    /// Set while the simulation moves the body.
    std::unique_ptr<BodyProxy> m_proxy;

    COMPONENT(Rigidbody, Component, m_mass, m_isKinematic, m_useGravity, m_staysUpright, m_isSwept,
        m_linearDamping, m_angularDamping);
};
