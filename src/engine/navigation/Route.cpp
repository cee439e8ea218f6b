/*
 * Keeps a walker's place on a navigation mesh and the corners between it and a goal. Begin fixes
 * the place, Plan lays a corridor of polygons from there to the goal, and MoveTo shifts the
 * corridor's near end; the last two then work out corners and length anew. Begin has to come
 * first, since Plan searches from the corridor's first polygon.
 */
#include "engine/navigation/Route.h"

namespace {

constexpr int MOST_POLYGONS = 256;

Vec3 ToVector(const float* xyz)
{
    return { xyz[0], xyz[1], xyz[2] };
}

float GroundDistance(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

Route::Route()
{
    // Detour wants a path shorter than the corridor's capacity, so a full search result of 256
    // polygons needs room for 257.
    m_corridor.init(MOST_POLYGONS + 1);
    const Vec3 origin;
    m_corridor.reset(0, &origin.x);
}

bool Route::Begin(NavMesh& mesh, Vec3 position)
{
    const NavMesh::Place place = mesh.Locate(position);
    m_corridor.reset(place.polygon, place ? &place.point.x : &position.x);
    m_mesh = place ? &mesh : nullptr;
    m_meshVersion = mesh.GetVersion();
    m_cornerCount = 0;
    m_length = 0;
    return static_cast<bool>(place);
}

bool Route::IsOn(const NavMesh& mesh) const
{
    return m_mesh == &mesh && m_meshVersion == mesh.GetVersion();
}

bool Route::Plan(NavMesh& mesh, Vec3 goal)
{
    NavMesh::Place end = mesh.Locate(goal);
    if (!end) {
        return false;
    }
    std::array<dtPolyRef, MOST_POLYGONS> polygons {};
    int count = 0;
    mesh.GetQuery().findPath(m_corridor.getFirstPoly(), end.polygon, m_corridor.getPos(),
        &end.point.x, &mesh.GetFilter(), polygons.data(), &count, MOST_POLYGONS);
    // Both early returns come before the corridor is touched, so a failed plan leaves the former
    // route and its corners in force.
    if (count == 0) {
        return false;
    }
    // When the goal can't be reached, the search still gives the way to the nearest polygon it
    // found. The end is then moved onto that last polygon, as the corridor's target has to lie in
    // it.
    m_isComplete = polygons[count - 1] == end.polygon;
    if (!m_isComplete) {
        mesh.GetQuery().closestPointOnPoly(polygons[count - 1], &goal.x, &end.point.x, nullptr);
    }
    m_corridor.setCorridor(&end.point.x, polygons.data(), count);
    FindCorners(mesh);
    Straighten(mesh);
    return true;
}

void Route::MoveTo(NavMesh& mesh, Vec3 position)
{
    m_corridor.movePosition(&position.x, &mesh.GetQuery(), &mesh.GetFilter());
    FindCorners(mesh);
    Straighten(mesh);
}

Vec3 Route::GetPosition() const
{
    return ToVector(m_corridor.getPos());
}

void Route::FindCorners(NavMesh& mesh)
{
    std::array<unsigned char, MOST_CORNERS> flags {};
    std::array<dtPolyRef, MOST_CORNERS> polygons {};
    m_cornerCount = m_corridor.findCorners(&m_corners[0].x, flags.data(), polygons.data(),
        MOST_CORNERS, &mesh.GetQuery(), &mesh.GetFilter());
    m_length = 0;
    Vec3 last = GetPosition();
    for (const Vec3& corner : GetCorners()) {
        // The exchange yields the former corner while storing this one: from (0, 0) by (3, 4) to
        // (3, 10) the legs are 5 and 6, so the length is 11.
        m_length += GroundDistance(std::exchange(last, corner), corner);
    }
}

/// The search goes by the middles of edges, and so leaves bends at the corners of tiles.
void Route::Straighten(NavMesh& mesh)
{
    if (m_cornerCount < 2) {
        return;
    }
    const Vec3 beyond = m_corners[1];
    // Looks for a straight line to the second corner, which would make the first needless. The
    // corridor may change by this, so the corners are found again.
    m_corridor.optimizePathVisibility(
        &beyond.x, GroundDistance(GetPosition(), beyond), &mesh.GetQuery(), &mesh.GetFilter());
    FindCorners(mesh);
}
