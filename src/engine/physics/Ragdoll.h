#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/physics/Joint.h"

/// A bone's body: a capsule between two points of the bone's space, which its round ends pass.
struct RagdollBone {
    std::string name;
    float mass = 1;
    Vec3 from;
    Vec3 to;
    float radius = 0.1f;
    /// Of the joint to the bone above; the first bone has none.
    JointLimits joint;

    FIELDS(name, mass, from, to, radius, joint);
};

/// The bodies and joints for one skeleton, parents first.
class RagdollLayout : public ConfigAsset {
public:
    Layer layer;
    float linearDamping = 0;
    float angularDamping = 0;
    std::vector<RagdollBone> bones;

    CONFIG(RagdollLayout, ConfigAsset, layer, linearDamping, angularDamping, bones);
};

/// Fits the skeleton below it, which must still be in its rest pose, with kinematic bodies and
/// joints. To make the figure fall, stop its animator and set every one of those bodies free.
class Ragdoll : public Component {
public:
    void Awake() override;
    void CheckContent() const override;

private:
    AssetRef<RagdollLayout> m_layout;

    COMPONENT(Ragdoll, Component, m_layout);
};
