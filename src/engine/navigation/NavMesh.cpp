/*
 * Keeps a Detour mesh in step with a set of solids, one tile at a time. Update sums the
 * fingerprints of the solids that reach each tile and has the TileBuilder build just the tiles
 * whose sum changed; ReplaceTile swaps the result in and raises the version.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>

namespace {

constexpr int MOST_POLYGONS_IN_TILE = 512;
constexpr int MOST_SEARCH_NODES = 2048;
constexpr Vec3 SEARCH_EXTENTS { 2, 2, 2 };

size_t FingerprintOf(const Solid& solid)
{
    const std::string_view bytes(
        reinterpret_cast<const char*>(solid.corners.data()), solid.corners.size() * sizeof(Vec3));
    return std::hash<std::string_view>()(bytes) + solid.isGround;
}

bool Reaches(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

} // namespace

NavMesh::NavMesh(const NavMeshSettings& settings) : m_builder(settings)
{
    const Vec3 origin = m_builder.GetOrigin();
    const Vec2i count = m_builder.GetTileCount();
    const dtNavMeshParams params { { origin.x, origin.y, origin.z }, TileBuilder::TILE_SIZE,
        TileBuilder::TILE_SIZE, count.x * count.y, MOST_POLYGONS_IN_TILE };
    // The query works on the mesh, so the mesh is set up first. Detour packs tile and polygon
    // numbers into one reference, so the number of tiles has a limit.
    if (dtStatusFailed(m_mesh.init(&params))
        || dtStatusFailed(m_query.init(&m_mesh, MOST_SEARCH_NODES))) {
        throw ContentError("the navigation mesh is too large");
    }
    m_fingerprints.resize(params.maxTiles);
}

void NavMesh::Update(std::span<const Solid> solids)
{
    const int columns = m_builder.GetTileCount().x;
    std::vector<const Solid*> near;
    for (int index = 0; index < std::ssize(m_fingerprints); ++index) {
        const Vec2i tile(index % columns, index / columns);
        const Bounds reach = m_builder.GetReach(tile);
        // A sum, since colliders that were off for a while come back in another order.
        size_t fingerprint = 0;
        near.clear();
        for (const Solid& solid : solids) {
            if (Reaches(solid.bounds, reach)) {
                near.push_back(&solid);
                fingerprint += FingerprintOf(solid);
            }
        }
        // Fingerprints start at 0, so a tile that nothing has reached yet is not built; one that
        // loses its last solid falls back to 0 and is replaced.
        if (std::exchange(m_fingerprints[index], fingerprint) != fingerprint) {
            ReplaceTile(tile, m_builder.Build(tile, near));
        }
    }
}

NavMesh::Place NavMesh::Locate(Vec3 point) const
{
    Place place;
    // Searches 2 units each way along every axis. With nothing there, polygon stays 0 and the
    // place tests false.
    m_query.findNearestPoly(&point.x, &SEARCH_EXTENTS.x, &m_filter, &place.polygon, &place.point.x);
    return place;
}

void NavMesh::ReplaceTile(Vec2i tile, TileBuilder::Data data)
{
    ++m_version;
    m_mesh.removeTile(m_mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    // With DT_TILE_FREE_DATA the mesh owns the bytes once addTile succeeds; after a failure they
    // must be freed here.
    if (data.bytes
        && dtStatusFailed(m_mesh.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
    }
}
