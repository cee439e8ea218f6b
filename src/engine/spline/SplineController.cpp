/*
 * Moves an object along a path by distance, stopping at every knot on the way forward to report
 * it. `m_nextKnot` is the first knot not yet passed, and has to be found again whenever the
 * distance is set by other means than the forward walk.
 */
#include "engine/spline/SplineController.h"

void SplineController::SetPath(Ref<SplinePath> path)
{
    m_path = path;
    m_distance = 0;
    m_nextKnot = 0;
    m_hasReachedEnd = false;
    if (m_path) {
        MoveTo(0);
    }
}

void SplineController::SetPercent(float percent)
{
    if (m_path) {
        MoveTo(Maths::Clamp(percent, 0, 1) * m_path->GetLength());
        // A knot exactly at the new place counts as passed: after a percent of 0 the first point
        // is not reported.
        FindNextKnot();
        m_hasReachedEnd = false;
    }
}

void SplineController::Start()
{
    if (m_path) {
        MoveTo(m_distance);
    }
}

void SplineController::Update()
{
    if (!m_path || m_hasReachedEnd || !(m_speed > 0)) {
        return;
    }
    const Ref<SplineController> self = this;
    if (m_isBackward) {
        MoveBackward();
        return;
    }
    // With the distance at 0, a speed of 2 and a frame of 0.5 s the goal is 1: knots at 0 and 0.6
    // are each visited and reported, then it moves on to 1.
    const float goal = m_distance + m_speed * Time::Delta();
    while (m_speed > 0) {
        const std::vector<SplinePath::Knot>& knots = m_path->GetKnots();
        if (m_nextKnot == knots.size() || knots[m_nextKnot].distance > goal) {
            MoveTo(goal);
            break;
        }
        const SplinePath::Knot& knot = knots[m_nextKnot++];
        MoveTo(knot.distance);
        PointReached.Send(knot.point);
        if (!self) {
            return;
        }
    }
    if (self && m_path && m_nextKnot == m_path->GetKnots().size()
        && m_distance >= m_path->GetLength()) {
        // Set before sending, so that a handler which calls `SetPath` or `SetPercent` can set it
        // off again.
        m_hasReachedEnd = true;
        EndReached.Send();
    }
}

void SplineController::MoveBackward()
{
    MoveTo(std::max(m_distance - m_speed * Time::Delta(), 0.0f));
    FindNextKnot();
    if (m_distance <= 0) {
        m_hasReachedEnd = true;
        EndReached.Send();
    }
}

void SplineController::FindNextKnot()
{
    // For knots at 0, 4 and 9 and a distance of 4 this gives 2, the knot at 9.
    const std::vector<SplinePath::Knot>& knots = m_path->GetKnots();
    m_nextKnot = static_cast<size_t>(std::ranges::upper_bound(knots, m_distance, {},
                                         [](const SplinePath::Knot& knot) { return knot.distance; })
        - knots.begin());
}

void SplineController::MoveTo(float distance)
{
    m_distance = std::min(distance, m_path->GetLength());
    GetObject()->SetPosition(GetPosition());
}
