/*
 * Passes velocities and pushes on to a Bullet body, which is there only while `m_proxy` is set:
 * `RefreshProxy` makes it when the component is active and not kinematic. Without it the
 * velocities read as zero and pushes do nothing. `AddForce` goes through `SetVelocity` and shares
 * its checks, while `AddExplosionForce` gives the body an impulse directly.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::CheckContent() const
{
    if (m_mass <= 0) {
        throw ContentError("a body's mass must be above 0");
    }
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    if (std::exchange(m_isKinematic, isKinematic) != isKinematic) {
        RefreshProxy();
    }
}

void Rigidbody::SetDamping(float linear, float angular)
{
    m_linearDamping = linear;
    m_angularDamping = angular;
}

Vec3 Rigidbody::GetVelocity() const
{
    return m_proxy ? FromBullet(m_proxy->GetBody().getLinearVelocity()) : Vec3();
}

void Rigidbody::SetVelocity(Vec3 velocity)
{
    if (m_proxy && Maths::IsFinite(velocity)) {
        m_proxy->GetBody().setLinearVelocity(ToBullet(velocity));
        // Bullet lets resting bodies sleep, and a new velocity alone does not wake them.
        m_proxy->GetBody().activate();
    }
}

Vec3 Rigidbody::GetAngularVelocity() const
{
    return m_proxy ? FromBullet(m_proxy->GetBody().getAngularVelocity()) : Vec3();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity)
{
    if (m_proxy && Maths::IsFinite(velocity) && !m_staysUpright) {
        m_proxy->GetBody().setAngularVelocity(ToBullet(velocity));
        m_proxy->GetBody().activate();
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode)
{
    if (mode == ForceMode::FORCE || mode == ForceMode::ACCELERATION) {
        force *= Time::DEFAULT_FIXED_STEP;
    }
    if (mode == ForceMode::FORCE || mode == ForceMode::IMPULSE) {
        // A `FORCE` of 100 on a mass of 4 adds 100 * 0.02 / 4 = 0.5 to the velocity.
        force /= m_mass;
    }
    SetVelocity(GetVelocity() + force);
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius)
{
    if (!m_proxy) {
        return;
    }
    // The push depends on where the body is, so objects moved by hand must reach Bullet first.
    PhysicsWorld::Get().Sync();
    btRigidBody& body = m_proxy->GetBody();
    const Vec3 middle = FromBullet(body.getCenterOfMassPosition());
    const Bounds bounds = m_proxy->GetBounds();
    const Vec3 nearest = glm::clamp(centre, bounds.min, bounds.max);
    // Measured to the nearest point of the bounds: 1 away with a radius of 4 leaves 0.75.
    const float share = 1 - Maths::Divide(glm::distance(centre, nearest), radius);
    if (share > 0) {
        const Vec3 away = Maths::Normalised(middle - centre);
        const Vec3 impulse = (away == Vec3() ? Maths::UP : away) * force * share;
        body.applyImpulse(ToBullet(impulse * Time::DEFAULT_FIXED_STEP), ToBullet(nearest - middle));
        body.activate();
    }
}

void Rigidbody::RefreshProxy()
{
    m_proxy.reset();
    if (IsActiveAndEnabled() && !m_isKinematic) {
        m_proxy = std::make_unique<BodyProxy>(*this, PhysicsWorld::Get());
    }
    PhysicsWorld::Get().NoteBodyChange(GetObject());
}
