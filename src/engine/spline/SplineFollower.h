#pragma once

#include "engine/spline/SplinePath.h"

/// Carries its object along a `SplinePath` from the first point to the last, without turning it.
class SplineFollower : public Component {
public:
    /// Sent once for every point, in order, with the follower standing on it; for the first, as it
    /// sets off. A handler that sets the speed to 0 keeps it there.
    Event<Ref<SplinePoint>> PointReached;

    Ref<SplinePath> GetPath() const { return m_path; }
    /// In units a second. It does not go backwards.
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    float GetDistance() const { return m_distance; }
    Vec3 GetPosition() const { return m_path->GetPositionAt(m_distance); }
    Quat GetOrientation() const { return m_path->GetOrientationAt(m_distance); }

    void Start() override { MoveTo(m_distance); }
    void Update() override;
    void CheckContent() const override;

private:
    void MoveTo(float distance);

    Ref<SplinePath> m_path;
    float m_speed = 0;

    float m_distance = 0;
    size_t m_nextKnot = 0;

    COMPONENT(SplineFollower, Component, m_path, m_speed);
};
