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
        m_followedPoint = Maths::Lerp(m_follow->GetPosition(), m_followedPoint, lag);
        const Vec3 framed = FramingOffset(aspect);
        const Vec3 offset = m_offsetTurnsWithTarget ? m_follow->TransformDirection(framed) : framed;
        object.SetPosition(m_followedPoint + Maths::Euler(0, yaw, 0) * offset);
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
