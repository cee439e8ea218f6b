#include "support/Joystick.h"

#include "engine/navigation/NavMeshSurface.h"
#include "support/EngineTest.h"

namespace {

constexpr float NEAR_ENOUGH = 0.25f;
/// A corner that is nearer than this has been passed.
constexpr float CORNER_PASSED = 0.3f;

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
            if (glm::length(Flat(corner - from)) > CORNER_PASSED) {
                return corner;
            }
        }
    }
    return place;
}

bool Joystick::WalkTo(Vec3 place, float seconds)
{
    const Vec2 screen(Engine::Get().GetScreenSize());
    const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
    const auto way = [&] { return Flat(place - m_player->GetPosition()); };

    // Counted in frames, as a pop-up may stop the game's clock.
    m_finger.Press(thumb);
    for (int left = Maths::RoundToInt(seconds / Engine::STEADY_STEP);
        glm::length(way()) > NEAR_ENOUGH && left > 0; --left) {
        const Quat toView = Maths::Euler(0, -m_camera->GetEulerAngles().y, 0);
        const Vec3 heading =
            toView * Maths::Normalised(Flat(NextCorner(place) - m_player->GetPosition()));
        m_finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
    }
    const bool hasArrived = glm::length(way()) <= NEAR_ENOUGH;
    m_finger.Release();
    return hasArrived;
}
