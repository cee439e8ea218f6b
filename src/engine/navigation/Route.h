#pragma once

#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourPathCorridor.h>

/// A position on a navigation mesh and the way from it to a goal. The way is kept as a corridor of
/// polygons, so it stays right when the walker strays from the straight line.
class Route {
public:
    Route();

    /// Stands at the nearest place, with no goal. False when there is none.
    bool Begin(NavMesh& mesh, Vec3 position);
    /// False when it never began, or the mesh has changed since.
    bool IsOn(const NavMesh& mesh) const;
    /// False when the goal is far from the mesh.
    bool Plan(NavMesh& mesh, Vec3 goal);
    /// Goes toward `position`, sliding along any edge in the way.
    void MoveTo(NavMesh& mesh, Vec3 position);

    Vec3 GetPosition() const;
    /// Those still ahead, the end included.
    std::span<const Vec3> GetCorners() const { return std::span(m_corners).first(m_cornerCount); }
    /// Over the ground, to the end.
    float GetLength() const { return m_length; }
    bool IsComplete() const { return m_isComplete; }

private:
    static constexpr int MOST_CORNERS = 32;

    void FindCorners(NavMesh& mesh);
    void Straighten(NavMesh& mesh);

    dtPathCorridor m_corridor;
    Ref<NavMesh> m_mesh;
    int m_meshVersion = 0;
    std::array<Vec3, MOST_CORNERS> m_corners;
    int m_cornerCount = 0;
    float m_length = 0;
    bool m_isComplete = false;
};
