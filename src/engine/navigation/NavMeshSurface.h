#pragma once

#include "engine/scene/Component.h"

class NavMesh;

/// What a navigation mesh covers and whom it is for.
struct NavMeshSettings {
    /// The box that it fills, in the world.
    Vec3 centre;
    Vec3 size { 64, 8, 64 };
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float stepHeight = 0.25f;
    /// The layers that can be walked on. All other scenery is in the way.
    LayerMask ground;

    FIELDS(centre, size, agentRadius, agentHeight, stepHeight, ground);
};

struct NavMeshPath {
    std::vector<Vec3> corners;
    /// False when it only gets as near to the goal as can be.
    bool isComplete = false;
};

/// Where agents can walk. It is worked out from the scenery of its scene, that is, the solid
/// colliders that belong to no body, and it follows them as they come, go and move: only the tiles
/// that differ are built again. Switched off, it keeps what it has. One serves at a time.
class NavMeshSurface : public Component {
public:
    /// The one switched on last; none when there is none.
    static Ref<NavMeshSurface> GetActive();

    NavMeshSurface();
    ~NavMeshSurface() override;

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() const override;

    /// The nearest place to stand, within a couple of units.
    std::optional<Vec3> FindNearestPoint(Vec3 point);
    /// None when either end is far from the mesh.
    std::optional<NavMeshPath> FindPath(Vec3 from, Vec3 to);

    /// Up to date with the scenery.
    NavMesh& GetMesh();

private:
    NavMeshSettings m_settings;
    std::unique_ptr<NavMesh> m_mesh;
    uint32_t m_sceneryVersion = 0;

    COMPONENT(NavMeshSurface, Component, m_settings);
};
