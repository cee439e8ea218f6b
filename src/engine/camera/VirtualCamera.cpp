#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraRig.h"

void VirtualCamera::SetPriority(int priority)
{
    if (priority > std::exchange(m_priority, priority)) {
        MoveToTop();
    }
}

void VirtualCamera::MoveToTop()
{
    m_rank = ++s_lastRank;
}

bool VirtualCamera::Outranks(const VirtualCamera& other) const
{
    return std::pair(m_priority, m_rank) > std::pair(other.m_priority, other.m_rank);
}

void VirtualCamera::SetFollow(Ref<SceneObject> target)
{
    if (std::exchange(m_follow, target) != target) {
        m_hasCaughtUp = false;
    }
}

CameraView VirtualCamera::GetView() const
{
    float fieldOfView = m_fieldOfView;
    if (m_widestView > 0 && m_aspect > 0) {
        const float across =
            std::tan(Maths::Clamp(m_widestView, 1.0f, 179.0f) * Maths::DEGREES_TO_RADIANS / 2);
        fieldOfView =
            std::min(fieldOfView, 2 * std::atan(across / m_aspect) * Maths::RADIANS_TO_DEGREES);
    }
    return { GetObject()->GetPosition(), GetObject()->GetRotation(), fieldOfView };
}

void VirtualCamera::OnEnable()
{
    m_hasCaughtUp = false;
    MoveToTop();
    Engine::System<CameraRig>().Add(Ref(this));
}

Vec3 VirtualCamera::FramingOffset(float aspect) const
{
    // It looks about along its offset, in whatever axes the offset is given.
    const float distance = glm::length(m_followOffset);
    const float spread =
        std::tan(Maths::Clamp(m_fieldOfView, 1.0f, 179.0f) * Maths::DEGREES_TO_RADIANS / 2);
    const auto backFor = [&](float shape) {
        const float width = 2 * distance * shape * spread;
        return m_widthInView <= 0 || !(width > 0) || width >= m_widthInView ? 1.0f
                                                                            : m_widthInView / width;
    };
    const float back = backFor(aspect);
    if (!(aspect < m_tallAspect)) {
        return m_followOffset * back;
    }
    // Standing back scales the view about the camera's own place. Beyond the tall shape it scales
    // about where the screen's lower edge meets the floor instead, so that the extra height shows
    // what lies ahead.
    const Vec3 tall = m_followOffset * backFor(m_tallAspect);
    const Quat rotation = Maths::Euler(0, -m_appliedYaw, 0) * GetObject()->GetRotation();
    const Vec3 down = rotation * Vec3(0, -spread, 1);
    if (!(down.y < 0) || !(tall.y > 0)) {
        return m_followOffset * back;
    }
    const Vec3 edge = tall + down * (tall.y / -down.y);
    const float further = back / backFor(m_tallAspect);
    return tall * further - Vec3(edge.x, 0, edge.z) * (further - 1);
}

Vec3 VirtualCamera::Confine(Vec3 target, Vec3 offset, float aspect) const
{
    const Vec2 size = m_confinedTo.max - m_confinedTo.min;
    if (!(size.x > 0 && size.y > 0 && aspect > 0 && offset.y > 0)) {
        return target;
    }
    const CameraView view = GetView();
    const float spread =
        std::tan(Maths::Clamp(view.fieldOfView, 1.0f, 179.0f) * Maths::DEGREES_TO_RADIANS / 2);
    const Quat rotation = GetObject()->GetRotation();
    // Where a point of the screen meets the floor, or a level so high above it, from the point
    // followed; none above the horizon.
    const auto floorAt = [&](float across, float up, float above = 0) -> std::optional<Vec3> {
        const Vec3 ray =
            rotation * Vec3((2 * across - 1) * spread * aspect, (2 * up - 1) * spread, 1);
        if (!(ray.y < 0) || !(offset.y > above)) {
            return std::nullopt;
        }
        return offset + ray * ((offset.y - above) / -ray.y);
    };
    // Across, at the height of the screen where the things near the followed object stand: the
    // view widens further up, and a wall held at its edge there would cut what stands by it.
    const auto left = floorAt(0, m_confinedAcrossAt), right = floorAt(1, m_confinedAcrossAt);
    // The far wall hides what lies just behind it.
    const auto bottom = floorAt(0.5f, 0), top = floorAt(0.5f, 1, m_farWallHeight);
    if (!left || !right || !bottom) {
        return target;
    }
    // Held where the view's edges stay on the floor. Where the floor is the smaller, held between
    // where one edge and where the other meets it, so that the view never shows more of what lies
    // beyond both at once, and moves as before over the floor's middle.
    const auto hold = [](float at, float low, float high) {
        return Maths::Clamp(at, std::min(low, high), std::max(low, high));
    };
    Vec3 held = target;
    held.x = hold(target.x, m_confinedTo.min.x - left->x, m_confinedTo.max.x - right->x);
    // A view that reaches the horizon shows the most floor with its lower edge at the front.
    const float front = m_confinedTo.min.y - bottom->z;
    held.z = hold(target.z, front, top ? m_confinedTo.max.y - top->z : front);
    // Then near enough for the target to stay in sight: where it would stand too near an edge of
    // the screen, the view moves to put it just that far in.
    const Vec3 seen = glm::inverse(rotation) * (target - held - offset);
    if (!(seen.z > 0)) {
        return target;
    }
    const float keep = Maths::Clamp(m_keepInView, 0.0f, 0.5f);
    const Vec2 at = Vec2(seen.x / (spread * aspect), seen.y / spread) / seen.z * 0.5f + 0.5f;
    const Vec2 kept = glm::clamp(at, Vec2(keep), Vec2(1 - keep));
    if (kept == at) {
        return held;
    }
    const auto there = floorAt(kept.x, kept.y);
    return there ? Vec3(target.x - there->x, target.y, target.z - there->z) : target;
}

void VirtualCamera::Track(float seconds, float aspect)
{
    m_aspect = aspect;
    SceneObject& object = *GetObject();
    const Ref<CameraOrbit> orbit = GetComponent<CameraOrbit>();
    const float yaw = orbit ? orbit->GetYaw() : 0;
    if (const float turn = yaw - std::exchange(m_appliedYaw, yaw); turn != 0) {
        object.SetRotation(glm::normalize(Maths::Euler(0, turn, 0) * object.GetRotation()));
    }

    if (m_follow) {
        const bool lags = std::exchange(m_hasCaughtUp, true) && m_damping > 0;
        const float lag = lags ? std::exp(-seconds / m_damping) : 0;
        const Vec3 framed = FramingOffset(aspect);
        const Vec3 offset = m_offsetTurnsWithTarget ? m_follow->TransformDirection(framed) : framed;
        // Confined before the lag, so that the view glides when the floor it keeps to changes.
        const Vec3 placed = Maths::Euler(0, yaw, 0) * offset;
        const Vec3 target = Confine(m_follow->GetPosition(), placed, aspect);
        m_followedPoint = Maths::Lerp(target, m_followedPoint, lag);
        object.SetPosition(m_followedPoint + placed);
    }
    if (m_lookAt) {
        // Looking at the lagging point keeps the view from swivelling as the target moves.
        const Vec3 point = m_lookAt == m_follow ? m_followedPoint : m_lookAt->GetPosition();
        object.LookAt(point + m_lookAtOffset);
    }
}

void CameraOrbit::SetYaw(float degrees)
{
    if (std::isfinite(degrees)) {
        m_yaw = m_wraps ? m_minYaw + Maths::Repeat(degrees - m_minYaw, m_maxYaw - m_minYaw)
                        : Maths::Clamp(degrees, m_minYaw, m_maxYaw);
    }
}
