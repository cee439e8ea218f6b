#pragma once

#include "engine/navigation/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

/// A tiled Detour mesh that remembers from what each tile was made.
class NavMesh : public Tracked {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;

        explicit operator bool() const { return polygon != 0; }
    };

    explicit NavMesh(const NavMeshSettings& settings);

    /// Builds the tiles for which `solids` differ from last time.
    void Update(std::span<const Solid> solids);
    /// Counts the tiles built so far. When it changes, places and routes must be found again.
    int GetVersion() const { return m_version; }

    Place Locate(Vec3 point) const;
    dtNavMeshQuery& GetQuery() { return m_query; }
    const dtQueryFilter& GetFilter() const { return m_filter; }

private:
    void ReplaceTile(Vec2i tile, TileBuilder::Data data);

    TileBuilder m_builder;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    std::vector<size_t> m_fingerprints;
    int m_version = 0;
};
