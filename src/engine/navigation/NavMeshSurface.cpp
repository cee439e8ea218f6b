/*
 * Feeds the scenery of its scene into a NavMesh and answers questions about places and paths on
 * it. Each query goes through GetMesh, which creates the mesh on first use and, while the surface
 * is on, updates it when the scenery version differs from the one last seen.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/Route.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

Ref<NavMeshSurface> NavMeshSurface::GetActive()
{
    return NavigationSystem::Get().GetSurface();
}

// Defined here, where NavMesh is a complete type, which the unique_ptr needs in order to destroy
// it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnEnable()
{
    NavigationSystem::Get().Add(*this);
}

void NavMeshSurface::OnDisable()
{
    NavigationSystem::Get().Remove(*this);
}

void NavMeshSurface::CheckContent() const
{
    if (m_settings.ground == LayerMask()) {
        throw ContentError("settings.ground names no layer, so there is nothing to walk on");
    }
}

std::optional<Vec3> NavMeshSurface::FindNearestPoint(Vec3 point)
{
    const NavMesh::Place place = GetMesh().Locate(point);
    return place ? std::optional(place.point) : std::nullopt;
}

std::optional<NavMeshPath> NavMeshSurface::FindPath(Vec3 from, Vec3 to)
{
    NavMesh& mesh = GetMesh();
    // A route of its own, so that no agent's way is touched. The path starts at the place found on
    // the mesh, which can differ from `from`.
    Route route;
    if (!route.Begin(mesh, from) || !route.Plan(mesh, to)) {
        return std::nullopt;
    }
    NavMeshPath path { { route.GetPosition() }, route.IsComplete() };
    std::ranges::copy(route.GetCorners(), std::back_inserter(path.corners));
    return path;
}

NavMesh& NavMeshSurface::GetMesh()
{
    if (!m_mesh) {
        m_mesh = std::make_unique<NavMesh>(m_settings);
    }
    const uint32_t version = Physics::GetSceneryVersion();
    // The order matters: while the surface is off the version is not noted, so changes made
    // meanwhile are caught once it is on again.
    if (!IsActiveAndEnabled() || std::exchange(m_sceneryVersion, version) == version) {
        return *m_mesh;
    }
    std::vector<Solid> solids;
    for (const Ref<Collider>& collider : Physics::GetScenery()) {
        const Ref<SceneObject> object = collider->GetObject();
        if (object->GetScene() == GetObject()->GetScene()) {
            solids.push_back({ .bounds = collider->GetBounds(),
                .isGround = m_settings.ground.Contains(object->GetLayer()),
                .isConvex = collider->IsConvex() });
            collider->AppendTriangles(solids.back().corners);
        }
    }
    m_mesh->Update(solids);
    return *m_mesh;
}
