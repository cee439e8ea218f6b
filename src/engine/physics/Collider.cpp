/*
 * Holds the settings of colliders and leaves their part in the world to a ColliderProxy, which
 * exists from OnEnable to OnDisable. A setter of size or centre stores its value and marks the
 * proxy; the shape is made through BuildShape when the proxy next syncs. Questions about the
 * surface or bounds sync first, so they answer for the object's present placement.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

float Largest(Vec3 v)
{
    return std::max({ v.x, v.y, v.z });
}

} // namespace

// Defined here because destroying the unique_ptr needs the full ColliderProxy type, which the
// header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable()
{
    m_proxy = std::make_unique<ColliderProxy>(*this, PhysicsWorld::Get());
}

void Collider::OnDisable()
{
    m_proxy.reset();
}

void Collider::SetTrigger(bool isTrigger)
{
    // A proxy doesn't switch between trigger and obstacle in place, so a real change replaces it.
    // Setting the same value again does nothing.
    if (std::exchange(m_isTrigger, isTrigger) != isTrigger && m_proxy) {
        OnDisable();
        OnEnable();
    }
}

void Collider::SetCentre(Vec3 centre)
{
    m_centre = centre;
    NoteShapeChange();
}

Ref<Rigidbody> Collider::GetRigidbody() const
{
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::GetBounds() const
{
    if (!m_proxy) {
        const Vec3 centre = GetObject()->TransformPoint(m_centre);
        return { centre, centre };
    }
    m_proxy->Sync();
    return m_proxy->GetBounds();
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const
{
    if (m_proxy) {
        m_proxy->Sync();
        m_proxy->GetShape().AppendTriangles(m_proxy->GetPose(), corners);
    }
}

void Collider::NoteShapeChange()
{
    if (m_proxy) {
        m_proxy->NoteShapeChange();
    }
}

void BoxCollider::SetSize(Vec3 size)
{
    m_size = size;
    NoteShapeChange();
}

void BoxCollider::BuildShape(ColliderShape& shape, Vec3 scale) const
{
    shape.MakeBox(glm::abs(m_size * scale));
}

void SphereCollider::SetRadius(float radius)
{
    m_radius = radius;
    NoteShapeChange();
}

void SphereCollider::BuildShape(ColliderShape& shape, Vec3 scale) const
{
    // The absolute value makes a mirrored scale count by its size: a radius of 0.5 at scale (1,
    // -3, 2) becomes 1.5.
    shape.MakeSphere(m_radius * Largest(glm::abs(scale)));
}

void CapsuleCollider::SetShape(float radius, float height, Vec3 axis)
{
    m_radius = radius;
    m_height = height;
    m_axis = axis;
    NoteShapeChange();
}

void CapsuleCollider::BuildShape(ColliderShape& shape, Vec3 scale) const
{
    const Quat turn = Maths::FromToRotation(Maths::UP, m_axis);
    // Tells how much the scale stretches one of the capsule's own axes. For a capsule along x at
    // scale (2, 1, 3), the height grows by 2 and the radius by 3, the larger of the two across.
    const auto stretchOf = [&](Vec3 axis) { return glm::length(turn * axis * scale); };
    const float across = std::max(stretchOf(Maths::RIGHT), stretchOf(Maths::FORWARD));
    shape.MakeCapsule(m_radius * across, m_height * stretchOf(Maths::UP), turn);
}
