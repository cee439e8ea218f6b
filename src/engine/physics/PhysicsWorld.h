#pragma once

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Engine.h"

/// The file Engine/Physics.json.
struct PhysicsSettings {
    Vec3 gravity { 0, -9.81f, 0 };
    /// The layer matrix, for touches and triggers alike. Naming a pair under either layer is
    /// enough.
    std::map<std::string, LayerMask> contacts;
    LayerMask hiddenFromRays;

    FIELDS(gravity, contacts, hiddenFromRays);
};

/// The inside of this folder: it keeps Bullet's world in line with the components, steps it, and
/// finds the contacts. Triggers stay out of the simulation and are tested exactly, shape to shape.
class PhysicsWorld : public EngineSystem {
public:
    /// Bullet's pair of bit sets.
    struct Filter {
        int group;
        int mask;
    };

    static PhysicsWorld& Get() { return Engine::System<PhysicsWorld>(); }

    PhysicsWorld();
    void OnPhase(FramePhase phase) override;

    void Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body) { std::erase(m_bodies, &body); }
    void Add(Joint& joint) { m_joints.push_back({ &joint, nullptr }); }
    void Remove(Joint& joint);

    /// Has the colliders within `object` look for their body again.
    void NoteBodyChange(Ref<SceneObject> object);
    void NoteSceneryChange() { ++m_sceneryVersion; }
    uint32_t GetSceneryVersion() const { return m_sceneryVersion; }
    void ForgetContactsOf(btCollisionObject& object);
    /// They are made again at the next `Sync` that finds both their bodies free.
    void UndoJointsOf(const btRigidBody& body);

    /// Catches up with all that has happened to the objects.
    void Sync();
    bool Overlap(btCollisionObject& first, btCollisionObject& second);

    std::span<ColliderProxy* const> GetColliders() const { return m_colliders; }
    const PhysicsSettings& GetSettings() const { return m_settings; }
    Filter GetFilter(Layer layer) const;
    btDiscreteDynamicsWorld& GetSimulation() { return m_simulation; }

private:
    struct Link {
        Joint* joint;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    /// Spares Bullet the pairs in which nothing can be moved.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void ReadSettings();
    void Step();
    void ShowBodies(float fraction);
    void Make(Link& link);
    void Undo(Link& link);
    void Sweep(BodyProxy& body);
    void FindTouches();
    void FindOverlaps();

    PhysicsSettings m_settings;
    std::array<LayerMask, Layer::COUNT> m_matrix;

    PairFilter m_pairFilter;
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher { &m_configuration };
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_simulation { &m_dispatcher, &m_broadphase, &m_solver,
        &m_configuration };

    std::vector<ColliderProxy*> m_colliders;
    /// Parents before their children, which is the order in which they must be placed.
    std::vector<BodyProxy*> m_bodies;
    std::vector<Link> m_joints;
    std::vector<ColliderProxy*> m_triggers;
    ContactTracker m_contacts;
    uint32_t m_sceneryVersion = 1;
};

inline bool Intersect(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z
        && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
