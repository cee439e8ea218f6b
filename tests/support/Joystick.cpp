/*
 * Walks the player by dragging a held thumb, with the route worked out anew each frame.
 * `NextCorner` takes the next point of the floor's path, and `Detour` may replace it with a point
 * beside the avoided spot. `WalkTo` turns the result into the camera's view and drags the thumb
 * that way, until the player is near enough or the frames run out. Distances are measured flat, so
 * height makes no difference.
 */
#include "support/Joystick.h"

#include "engine/navigation/NavMeshSurface.h"
#include "support/EngineTest.h"

namespace {

constexpr float NEAR_ENOUGH = 0.25f;
/// A corner that is nearer than this has been passed.
constexpr float CORNER_PASSED = 0.3f;
/// How near the way may come to what is avoided.
constexpr float BERTH = 2;
constexpr int STUCK_FRAMES = 60;

Vec3 Flat(Vec3 v)
{
    return Maths::ProjectOnPlane(v, Maths::UP);
}

} // namespace

Vec3 Joystick::NextCorner(Vec3 place) const
{
    const Vec3 from = m_player->GetPosition();
    const Ref<NavMeshSurface> floor = NavMeshSurface::GetActive();
    const std::optional<NavMeshPath> path = floor ? floor->FindPath(from, place) : std::nullopt;
    if (path) {
        for (const Vec3& corner : path->corners) {
            // A path can begin where the player stands, and steering at so near a point would give
            // no useful direction.
            if (glm::length(Flat(corner - from)) > CORNER_PASSED) {
                return corner;
            }
        }
    }
    return place;
}

Vec3 Joystick::Detour(Vec3 corner, Vec3 place) const
{
    // A place within 2.5 of the spot could not be reached while keeping clear of it.
    if (!m_avoided || glm::length(Flat(place - *m_avoided)) < BERTH + 0.5f) {
        return corner;
    }
    const Vec3 from = Flat(m_player->GetPosition());
    const Vec3 way = Flat(corner) - from;
    const float length = glm::length(way);
    const Vec3 toSpot = Flat(*m_avoided) - from;
    // How far along the way the spot lies: negative when it is behind the player.
    const float along = length > 0 ? glm::dot(toSpot, way) / length : 0;
    // The point of the way that comes closest to the spot. With the corner 10 ahead and the spot 4
    // ahead and 1 to the side, it is 4 ahead and passes at 1, which is less than the berth, so a
    // detour is needed. The lower bound keeps a way of no length from dividing by zero.
    const Vec3 nearest = from + way * (glm::clamp(along, 0.0f, length) / std::max(length, 1e-3f));
    const Vec3 aside = nearest - Flat(*m_avoided);
    // Nothing to avoid: the way passes wide enough, the spot is behind, or the player already
    // stands on it and should just walk off.
    if (glm::length(aside) >= BERTH || along <= 0 || glm::length(toSpot) < 0.5f) {
        return corner;
    }
    // Pass on the side that the way already leans to, if the floor is there.
    const Vec3 side = glm::length(aside) > 1e-3f ? Maths::Normalised(aside)
                                                 : Maths::Normalised(glm::cross(Maths::UP, way));
    const Ref<NavMeshSurface> floor = NavMeshSurface::GetActive();
    for (const float sign : { 1.0f, -1.0f }) {
        const Vec3 waypoint = Flat(*m_avoided) + side * sign * (BERTH + 0.5f);
        const std::optional<Vec3> ground = floor ? floor->FindNearestPoint(waypoint) : std::nullopt;
        // A floor point farther off than this means that there is no floor at the waypoint, so the
        // other side is tried.
        if (ground && glm::length(Flat(*ground - waypoint)) < 0.3f) {
            // The waypoint may itself lie behind an obstacle, so it too is approached along the
            // floor's path.
            return NextCorner(*ground);
        }
    }
    return corner;
}

bool Joystick::WalkTo(Vec3 place, float seconds)
{
    const Vec2 screen(Engine::Get().GetScreenSize());
    const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
    const auto way = [&] { return Flat(place - m_player->GetPosition()); };

    // Counted in frames, as a pop-up may stop the game's clock.
    m_finger.Press(thumb);
    // A detour that gets nowhere is given up for the rest of the walk.
    bool isDetouring = true;
    Vec3 lastPlace = m_player->GetPosition();
    // Each round drags for one frame, so at a step of 0.02 a limit of 20 seconds would allow 1000
    // rounds.
    for (int left = Maths::RoundToInt(seconds / Engine::STEADY_STEP), frame = 0;
        glm::length(way()) > NEAR_ENOUGH && left > 0; --left, ++frame) {
        if (frame % STUCK_FRAMES == STUCK_FRAMES - 1) {
            // Compares places 60 frames apart; once false, it stays false until the next walk.
            isDetouring =
                isDetouring && glm::length(Flat(m_player->GetPosition() - lastPlace)) > 0.5f;
            lastPlace = m_player->GetPosition();
        }
        const Vec3 corner = NextCorner(place);
        // Undoes the camera's turn, so that a heading straight away from the camera becomes a drag
        // straight up.
        const Quat toView = Maths::Euler(0, -m_camera->GetEulerAngles().y, 0);
        const Vec3 heading = toView
            * Maths::Normalised(
                Flat((isDetouring ? Detour(corner, place) : corner) - m_player->GetPosition()));
        // The thumb is held a tenth of the screen's width from where it went down, so only its
        // direction changes.
        m_finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
    }
    // Judged before the release, which runs one more frame in which the player could still move.
    const bool hasArrived = glm::length(way()) <= NEAR_ENOUGH;
    m_finger.Release();
    return hasArrived;
}
