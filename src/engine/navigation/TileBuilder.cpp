/*
 * Builds the tiles of a navigation mesh one at a time. Scenery triangles are rasterised into
 * columns of cells, the insides of tall solids are blocked, the ground left is shrunk by the
 * agent's radius and traced into polygons, and Detour packs these into bytes. Each stage reads
 * what the one before it left in Work, and a stage that fails ends the build with an empty Data.
 * The grid is wider than the tile by a border, so that scenery just outside is taken into account
 * at the tile's edges.
 */
#include "engine/navigation/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace {

constexpr float CELL_HEIGHT = 0.02f;
/// Heights are rounded up to a cell; this keeps a floor at a round height from rising by a whole
/// one.
constexpr float HEIGHT_NUDGE = 0.001f;
/// The cosine of the steepest slope.
constexpr float LEAST_FLATNESS = 0.7f;
// In cells.
constexpr int SMALLEST_ISLAND = 32;
// An area: 400 cells of 0.125 by 0.125 are 6.25 square units. Smaller regions are merged into a
// neighbour where that can be done.
constexpr int SMALLEST_REGION = 400;
// How far a simplified outline may stray from the traced one. A higher value gives fewer polygons
// that follow walls less closely.
constexpr float EDGE_ERROR = 1.1f;

// Pairs a Recast object with its own free function, since Recast allocates these and plain delete
// would not match.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool IsFlat(std::span<const Vec3> triangle)
{
    // The sign is dropped, so the winding of a triangle doesn't matter. A flatness of 0.7 is a
    // slope of about 45 degrees.
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    return std::abs(Maths::Normalised(normal).y) >= LEAST_FLATNESS;
}

} // namespace

// Scratch data of a single Build, freed together at whichever stage the build ends.
struct TileBuilder::Work {
    rcContext context { false };
    Owned<rcHeightfield> solid { rcAllocHeightfield(), rcFreeHeightField };
    Owned<rcCompactHeightfield> open { rcAllocCompactHeightfield(), rcFreeCompactHeightfield };
    Owned<rcContourSet> contours { rcAllocContourSet(), rcFreeContourSet };
    Owned<rcPolyMesh> mesh { rcAllocPolyMesh(), rcFreePolyMesh };
};

// Radius and height round up and the step rounds down, so the grid errs on the strict side. A
// radius of 0.3 is 2.4 cells and becomes 3, which makes the border 6. The raised origin lowers
// heights as the grid sees them: a floor 1 unit up lies at 49.95 cells and rounds to 50.
TileBuilder::TileBuilder(const NavMeshSettings& settings)
    : m_settings(settings)
    , m_origin(settings.centre - settings.size * 0.5f + Maths::UP * HEIGHT_NUDGE)
    , m_radius(Maths::CeilToInt(settings.agentRadius / CELL_SIZE))
    , m_height(Maths::CeilToInt(settings.agentHeight / CELL_HEIGHT))
    , m_step(Maths::FloorToInt(settings.stepHeight / CELL_HEIGHT))
    , m_border(m_radius + 3)
{
}

Vec2i TileBuilder::GetTileCount() const
{
    // At least one tile each way, even for a size of zero. Tiles are 6 units wide, so a width of
    // 13 takes 3.
    return glm::max(glm::ceil(Vec2(m_settings.size.x, m_settings.size.z) / TILE_SIZE), 1.0f);
}

Bounds TileBuilder::GetReach(Vec2i tile) const
{
    // The second tile coordinate runs along z. There is a single layer of tiles, which spans the
    // full height.
    const Vec3 corner = m_origin + Vec3(tile.x, 0, tile.y) * TILE_SIZE;
    const Vec3 border = Vec3(m_border, 0, m_border) * CELL_SIZE;
    return { corner - border, corner + Vec3(TILE_SIZE, m_settings.size.y, TILE_SIZE) + border };
}

TileBuilder::Data TileBuilder::Build(Vec2i tile, std::span<const Solid* const> solids) const
{
    if (std::ranges::none_of(solids, &Solid::isGround)) {
        return {};
    }
    Work work;
    return Rasterise(work, tile, solids) && Trace(work) ? Pack(work, tile) : Data();
}

bool TileBuilder::Rasterise(Work& work, Vec2i tile, std::span<const Solid* const> solids) const
{
    const Bounds reach = GetReach(tile);
    // With a border of 6 this is 48 + 12 = 60 cells, the same width that GetReach covers.
    const int cells = TILE_CELLS + 2 * m_border;
    if (!rcCreateHeightfield(&work.context, *work.solid, cells, cells, &reach.min.x, &reach.max.x,
            CELL_SIZE, CELL_HEIGHT)) {
        return false;
    }
    for (const Solid* solid : solids) {
        for (size_t i = 0; i + 2 < solid->corners.size(); i += 3) {
            const auto triangle = std::span(solid->corners).subspan(i, 3);
            // Triangles that can't be walked on are rasterised all the same, since they take away
            // headroom and stand in the way.
            const bool isWalkable = solid->isGround && IsFlat(triangle);
            rcRasterizeTriangle(&work.context, &triangle[0].x, &triangle[1].x, &triangle[2].x,
                isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *work.solid, m_step);
        }
    }
    // Has to come before the compact field is built, because that copies the walkable marks from
    // these spans.
    rcFilterWalkableLowHeightSpans(&work.context, m_height, *work.solid);
    if (!rcBuildCompactHeightfield(&work.context, m_height, m_step, *work.solid, *work.open)) {
        return false;
    }
    // Blocking works on the compact field, so it has to wait until here. It also has to precede
    // the erosion in Trace, which then keeps the agent's radius away from blocked ground too.
    for (const Solid* solid : solids) {
        if (solid->isConvex) {
            BlockInside(work, *solid);
        }
    }
    return true;
}

/// Recast sees only surfaces, and would take a tall box for a room.
void TileBuilder::BlockInside(Work& work, const Solid& solid) const
{
    if (solid.bounds.Size().y < m_settings.agentHeight) {
        return;
    }
    for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const auto triangle = std::span(solid.corners).subspan(i, 3);
        // The blocked range ends below the triangle, so that the top itself stays walkable. Take a
        // box from 0 to 3, an agent 1.8 high and a step of 0.4: a top triangle blocks from -0.4 to
        // 2.1, which covers the floor at 0 but not the roof at 3. A bottom triangle gives -0.4 to
        // -0.9, an empty range that blocks nothing.
        const float roof = std::min({ triangle[0].y, triangle[1].y, triangle[2].y });
        rcMarkConvexPolyArea(&work.context, &triangle[0].x, 3,
            solid.bounds.min.y - m_settings.stepHeight, roof - m_settings.agentHeight * 0.5f,
            RC_NULL_AREA, *work.open);
    }
}

bool TileBuilder::Trace(Work& work) const
{
    rcContext* context = &work.context;
    // The chain stops at the first failure. Erosion goes first, so that the outlines show where
    // the agent's centre may be and not its rim. Finding no contours is no error in Recast, but it
    // means there is nowhere to stand, so it ends the build as well.
    return rcErodeWalkableArea(context, m_radius, *work.open)
        && rcBuildRegionsMonotone(context, *work.open, m_border, SMALLEST_ISLAND, SMALLEST_REGION)
        && rcBuildContours(context, *work.open, EDGE_ERROR, 0, *work.contours)
        && work.contours->nconts > 0
        && rcBuildPolyMesh(context, *work.contours, DT_VERTS_PER_POLYGON, *work.mesh);
}

TileBuilder::Data TileBuilder::Pack(Work& work, Vec2i tile) const
{
    rcPolyMesh& mesh = *work.mesh;
    // Detour passes over a polygon that has no flag.
    std::fill_n(mesh.flags, mesh.npolys, 1);

    // What stays zero, such as detail heights and off-mesh links, counts as absent to Detour.
    dtNavMeshCreateParams params {};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableHeight = m_settings.agentHeight;
    params.walkableRadius = m_settings.agentRadius;
    params.walkableClimb = m_settings.stepHeight;
    // The vertices are whole numbers of cells from the lower bound, so Detour needs the cell sizes
    // to turn them back into positions.
    params.cs = CELL_SIZE;
    params.ch = CELL_HEIGHT;

    Data data;
    return dtCreateNavMeshData(&params, &data.bytes, &data.size) ? data : Data();
}
