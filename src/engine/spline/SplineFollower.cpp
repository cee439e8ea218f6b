/*
 * Moves an object forward along a path, visiting each knot that the frame's step covers before
 * going on to the goal. `CheckContent` demands the path that the other methods use unchecked.
 */
#include "engine/spline/SplineFollower.h"

void SplineFollower::Update()
{
    const Ref<SplineFollower> self = this;
    const float goal = m_distance + m_speed * Time::Delta();
    while (m_speed > 0) {
        // Fetched anew each round, since a handler may refresh the path, which empties this list.
        const std::vector<SplinePath::Knot>& knots = m_path->GetKnots();
        if (m_nextKnot == knots.size() || knots[m_nextKnot].distance > goal) {
            MoveTo(goal);
            return;
        }
        const SplinePath::Knot& knot = knots[m_nextKnot++];
        MoveTo(knot.distance);
        PointReached.Send(knot.point);
        if (!self) {
            return;
        }
    }
}

void SplineFollower::CheckContent() const
{
    if (!m_path) {
        throw ContentError("a SplineFollower needs a path");
    }
}

void SplineFollower::MoveTo(float distance)
{
    // Past the end the goal keeps growing beyond the length, and this holds the object at the last
    // point.
    m_distance = std::min(distance, m_path->GetLength());
    GetObject()->SetPosition(GetPosition());
}
