/*
 * Gives each bone of the layout a kinematic body and a capsule, on the object found by its name
 * after a "#", and each but the first a joint. `Awake` counts on the layout and the objects that
 * `CheckContent` demands.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/Collider.h"

void Ragdoll::Awake()
{
    for (const RagdollBone& bone : m_layout->bones) {
        const Ref<SceneObject> object = GetObject()->Find("#" + bone.name);
        object->SetLayer(m_layout->layer);

        const Ref<Rigidbody> body = object->AddComponent<Rigidbody>();
        body->SetKinematic(true);
        body->SetMass(bone.mass);
        body->SetDamping(m_layout->linearDamping, m_layout->angularDamping);

        const Vec3 span = bone.to - bone.from;
        const Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetCentre(bone.from + span * 0.5f);
        // A span of 0.4 and a radius of 0.1 give a length of 0.6; a zero span has no direction, so
        // up stands in.
        capsule->SetShape(
            bone.radius, glm::length(span) + 2 * bone.radius, span == Vec3() ? Maths::UP : span);

        if (&bone != &m_layout->bones.front()) {
            object->AddComponent<Joint>()->SetLimits(bone.joint);
        }
    }
}

void Ragdoll::CheckContent() const
{
    if (!m_layout) {
        throw ContentError("a ragdoll needs a layout");
    }
    for (const RagdollBone& bone : m_layout->bones) {
        if (!GetObject()->Find("#" + bone.name)) {
            throw ContentError("there is no bone \"" + bone.name + "\" below the ragdoll");
        }
    }
}
