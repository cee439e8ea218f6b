#pragma once

#include "engine/spline/SplinePath.h"

/// Carries its object along a `SplinePath`, without turning it: forward from the first point to
/// the last, or backward. It waits where it is while it has no path or is disabled.
class SplineController : public Component {
public:
    /// Sent once for every point, in order, with the controller standing on it; for the first, as
    /// it sets off. A handler that sets the speed to 0 keeps it there. Not sent going backward.
    Event<Ref<SplinePoint>> PointReached;
    /// Sent once on arriving at the end it is heading for.
    Event<> EndReached;

    Ref<SplinePath> GetPath() const { return m_path; }
    /// Puts it at the start of `path`, or takes it off the one it follows when that is none.
    void SetPath(Ref<SplinePath> path);
    /// In units a second.
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    bool IsBackward() const { return m_isBackward; }
    void SetBackward(bool isBackward) { m_isBackward = isBackward; }

    float GetDistance() const { return m_distance; }
    float GetPercent() const { return m_path ? m_path->GetPercentAt(m_distance) : 0; }
    /// Moves it there at once, reporting nothing on the way.
    void SetPercent(float percent);
    Vec3 GetPosition() const { return m_path->GetPositionAt(m_distance); }
    Quat GetOrientation() const { return m_path->GetOrientationAt(m_distance); }

    void Start() override;
    void Update() override;

private:
    void MoveTo(float distance);
    void MoveBackward();
    /// The first knot ahead of `m_distance`.
    void FindNextKnot();

    Ref<SplinePath> m_path;
    float m_speed = 0;
    bool m_isBackward = false;

    float m_distance = 0;
    size_t m_nextKnot = 0;
    bool m_hasReachedEnd = false;

    COMPONENT(SplineController, Component, m_path, m_speed, m_isBackward);
};
