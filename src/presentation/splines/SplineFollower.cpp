/*
 * Each way to join ends in the overload that takes one percent, which builds a two-point bridge
 * and puts the controller on it. When the controller reports the end of the bridge,
 * ReachedToSpline() moves it to the real path and runs the caller's callback. MixingAnimator is
 * separate and only drives a curve key.
 */
#include "presentation/splines/SplineFollower.h"

#include <fmt/format.h>

namespace {

constexpr float ADDED_CONTROLLER_SPEED = 5;

} // namespace

void SplineFollower::Start()
{
    if (!m_controller) {
        m_controller = GetComponent<SplineController>();
    }
    // A path set on the follower wins over the one its controller already has.
    if (m_spline) {
        JoinSpline(m_spline, nullptr);
    } else if (m_controller && m_controller->GetPath()) {
        JoinSpline(m_controller->GetPath(), nullptr);
    }
}

void SplineFollower::JoinSpline(Ref<SplinePath> spline, std::function<void()> onSwitched)
{
    JoinSpline(spline, -1, std::move(onSwitched));
}

void SplineFollower::JoinSpline(
    Ref<SplinePath> spline, float minPointTF, float maxPointTF, std::function<void()> onSwitched)
{
    if (spline) {
        const float nearest = spline->GetNearestPercent(GetObject()->GetPosition());
        // With the nearest place at 0.8 and bounds of 0.2 and 0.6, the object joins at 0.6.
        JoinSpline(spline, Maths::Clamp(nearest, minPointTF, maxPointTF), std::move(onSwitched));
    }
}

void SplineFollower::JoinSpline(
    Ref<SplinePath> spline, float pointTF, std::function<void()> onSwitched)
{
    if (!spline) {
        return;
    }
    m_onSwitched = std::move(onSwitched);
    // A join can interrupt another. The first bridge made the controller run forward, so its
    // remembered direction must be back before IsBackward() is read below.
    if (m_isOnBridge) {
        EndBridge();
        m_controller->SetBackward(m_isOriginallyBackward);
    }
    if (!m_controller) {
        m_controller = GetComponent<SplineController>();
    }
    if (!m_controller) {
        m_controller = GetObject()->AddComponent<SplineController>();
        m_controller->SetSpeed(ADDED_CONTROLLER_SPEED);
    }
    // The controller stays off while its path is swapped, and is enabled again once the bridge is
    // complete.
    m_controller->SetEnabled(false);
    m_controller->SetPath(nullptr);
    m_originalSpline = spline;
    if (pointTF < 0) {
        pointTF = spline->GetNearestPercent(GetObject()->GetPosition());
    }
    const Vec3 end = spline->GetPositionAtPercent(pointTF);
    Vec3 tangent = spline->GetDirectionAtPercent(pointTF);
    // The bridge runs from the object to the path, so it is always driven forward. A controller
    // that goes backward will leave the meeting point against the path's direction, hence the
    // flipped tangent.
    if (m_controller->IsBackward()) {
        m_controller->SetBackward(false);
        m_isOriginallyBackward = true;
        tangent = -tangent;
    }
    m_targetPosition = pointTF;

    const Ref<SceneObject> bridge =
        SceneObject::Create(fmt::format("- Bridge Spline to [{}]", spline->GetObject()->GetName()));
    const Ref<SceneObject> from = SceneObject::Create("From", bridge);
    from->SetPosition(GetObject()->GetPosition());
    from->AddComponent<SplinePoint>()->SetHandles({}, GetObject()->GetForward() * m_smoothness);
    const Ref<SceneObject> to = SceneObject::Create("To", bridge);
    to->SetPosition(end);
    // The incoming handle lies behind the meeting point. With a tangent of (0, 0, 1) and a
    // smoothness of 5 it is (0, 0, -5), so the curve arrives moving along the tangent.
    to->AddComponent<SplinePoint>()->SetHandles(-tangent * m_smoothness, {});
    m_bridge = bridge->AddComponent<SplinePath>();

    m_controller->SetPath(m_bridge);
    m_controller->EndReached.Subscribe(this, &SplineFollower::ReachedToSpline);
    m_controller->SetEnabled(true);
    m_isOnBridge = true;
}

void SplineFollower::ReachedToSpline()
{
    EndBridge();
    m_controller->SetPath(m_originalSpline);
    m_controller->SetPercent(m_targetPosition);
    if (m_isOriginallyBackward) {
        m_controller->SetBackward(true);
    }
    m_isOnBridge = false;
    // Works on a copy, because the callback may call JoinSpline(), which replaces m_onSwitched
    // while it is still running. The bridge flag is cleared beforehand for the same reason.
    if (const std::function<void()> onSwitched = m_onSwitched) {
        onSwitched();
    }
}

void SplineFollower::EndBridge()
{
    if (m_controller) {
        m_controller->EndReached.Unsubscribe(this, &SplineFollower::ReachedToSpline);
    }
    if (m_bridge) {
        m_bridge->GetObject()->DestroyImmediately();
    }
}

void MixingAnimator::Update()
{
    if (!VariableMixShapes) {
        return;
    }
    Curve& curve = VariableMixShapes->GetMixCurve();
    // The key at index 1 is the one that moves, so the curve needs at least two.
    if (curve.GetKeys().size() < 2) {
        return;
    }
    // The value swings between -1 and 1.
    curve.SetValue(1, std::sin(Time::Now()));
    VariableMixShapes->MarkChanged();
}
