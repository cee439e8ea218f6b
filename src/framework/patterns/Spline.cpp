/*
 * Evaluates and edits a chain of cubic curves held in one flat list of points, where neighbouring
 * curves share a joint. Evaluation first finds the curve for `t`, then blends its four points;
 * with distributed evaluation `t` is first converted through the length shares, which have to be
 * calculated beforehand. Edits move stored points and then let the joint's mode correct the
 * opposite handle. In a loop the first and last points are kept as one joint, in place and in
 * mode.
 */
#include "framework/patterns/Spline.h"

namespace VXGameplay {

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return Maths::Lerp(Maths::Lerp(p0, p1, t), Maths::Lerp(p1, p2, t), t);
}

Vec3 Spline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    // Blends two quadratic curves that overlap by two points, which makes the cubic one.
    return Maths::Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t)
{
    return 2.0f * Maths::LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vec3 Spline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    // The derivative of a cubic is a quadratic curve over the differences of its points, so the
    // point function serves again.
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

float Spline::AccuracyToStepSize(float accuracy)
{
    constexpr float FINEST = 0.001f;
    constexpr float COARSEST = 0.2f;
    // An accuracy of 100 gives steps of 0.01; 2 would give 0.5 and is held to 0.2.
    return accuracy > 0 ? Maths::Clamp(1 / accuracy, FINEST, COARSEST) : COARSEST;
}

void Spline::CheckContent() const
{
    // Valid sizes are 0, 1, 4, 7 and so on; other sizes would leave a curve without all its
    // points.
    if (!m_points.empty() && m_points.size() % 3 != 1) {
        throw ContentError("a spline has one point, and then three for each curve");
    }
}

int Spline::GetPointIndex(float& t) const
{
    const float along = Maths::Clamp01(t) * static_cast<float>(CurveCount());
    // With three curves, 0.5 lies at 1.5: curve 1, halfway, first point 3. At 1 the lower bound
    // keeps the last curve, with a fraction of 1, instead of one past the end.
    const int curve = std::max(std::min(Maths::FloorToInt(along), CurveCount() - 1), 0);
    t = along - static_cast<float>(curve);
    return curve * 3;
}

Vec3 Spline::GetStoredPoint(float t) const
{
    if (CurveCount() == 0) {
        return {};
    }
    // The call also rewrites `t` to the fraction of that curve, so it must stay in a statement
    // before the one that uses it.
    const Vec3* p = &m_points[GetPointIndex(t)];
    return GetPoint(p[0], p[1], p[2], p[3], t);
}

Vec3 Spline::GetVelocityGlobal(float t) const
{
    if (CurveCount() == 0) {
        return {};
    }
    const Vec3* p = &m_points[GetPointIndex(t)];
    return GetFirstDerivative(p[0], p[1], p[2], p[3], t);
}

Vec3 Spline::GetPoint(float t) const
{
    const Vec3 point = GetStoredPoint(m_distributedEvaluation && t < 1 ? LengthFractionToT(t) : t);
    return m_isInWorldSpace ? point : GetObject()->TransformPoint(point);
}

float Spline::LengthFractionToT(float fraction) const
{
    float curve = 0;
    for (const float share : m_segmentDistribution) {
        if (fraction <= share) {
            // With shares of 0.25 and 0.75, a fraction of 0.5 leaves 0.25 for the second curve, a
            // third of it, so the result is (1 + 0.333) / 2, about 0.667. Speed within a curve is
            // taken as even.
            return (curve + Maths::Divide(fraction, share))
                / static_cast<float>(m_segmentDistribution.size());
        }
        fraction -= share;
        ++curve;
    }
    // Reached when rounding leaves a remainder after the last share, and also while no shares have
    // been calculated.
    return 1;
}

void Spline::CalculateDistribution()
{
    const auto curves = static_cast<float>(CurveCount());
    // Lengths are measured on the stored points, which do not depend on the shares being rebuilt
    // here.
    const float total = GetLengthApproximately(0, 1);
    m_segmentDistribution.clear();
    for (int curve = 0; curve < CurveCount(); ++curve) {
        const float start = static_cast<float>(curve) / curves;
        m_segmentDistribution.push_back(
            Maths::Divide(GetLengthApproximately(start, start + 1 / curves), total, 1 / curves));
    }
}

float Spline::GetLengthApproximately(
    float startNormalizedT, float endNormalizedT, float accuracy) const
{
    const float step = AccuracyToStepSize(accuracy);
    const float start = Maths::Clamp01(std::min(startNormalizedT, endNormalizedT));
    const float end = Maths::Clamp01(std::max(startNormalizedT, endNormalizedT));
    float length = 0;
    Vec3 previous = GetStoredPoint(start);
    for (int sample = 1; sample <= Maths::CeilToInt(1 / step); ++sample) {
        const Vec3 next =
            GetStoredPoint(Maths::Lerp(start, end, static_cast<float>(sample) * step));
        // Adds up straight chords, so a bend comes out slightly short. The exchange yields the old
        // point and keeps the new one for the next round.
        length += glm::distance(std::exchange(previous, next), next);
    }
    return length;
}

Vec3 Spline::FindClosestPoint(Vec3 worldPos, float& normalizedT, float accuracy) const
{
    const float step = AccuracyToStepSize(accuracy);
    Vec3 closest;
    float nearest = INFINITY;
    normalizedT = -1;
    for (int sample = 0; sample < Maths::CeilToInt(1 / step); ++sample) {
        const float t = static_cast<float>(sample) * step;
        const Vec3 point = GetPoint(t);
        // Squared distances rank the same as real ones and spare the root. On a tie the earlier
        // sample stays.
        if (const float squared = Maths::LengthSquared(point - worldPos); squared < nearest) {
            nearest = squared;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

void Spline::SetControlPoint(int index, Vec3 point)
{
    const Vec3 shift = m_isInWorldSpace ? Vec3() : GetObject()->GetPosition();
    MoveStoredPoint(index, GetObject()->InverseTransformPoint(point + shift) - shift);
}

void Spline::MoveStoredPoint(int index, Vec3 point)
{
    const int last = ControlPointCount() - 1;
    // Taken before anything is written, since the neighbours move by the same amount.
    const Vec3 change = point - m_points.at(index);
    if (m_loop && last > 0 && (index == 0 || index == last)) {
        // The two ends of a loop are one place, so both handles beside it move and the other end
        // gets the same point.
        m_points[1] += change;
        m_points[last - 1] += change;
        m_points[last - index] = point;
    } else if (index % 3 == 0) {
        // Moving joint 3 shifts points 2 to 4, while at an open end the range stops at the one
        // handle there.
        for (int handle = std::max(index - 1, 0); handle <= std::min(index + 1, last); ++handle) {
            m_points[handle] += change;
        }
    }
    m_points[index] = point;
    EnforceMode(index);
}

Spline::BezierControlPointMode Spline::GetControlPointMode(int index) const
{
    // Points 2, 3 and 4 all belong to joint 1.
    const int joint = JointOf(index);
    return joint >= 0 && joint < std::ssize(m_modes) ? m_modes[joint]
                                                     : BezierControlPointMode::Free;
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode)
{
    const int joint = JointOf(index);
    // Makes room for every joint first; the new entries are free.
    m_modes.resize(CurveCount() + 1);
    m_modes.at(joint) = mode;
    if (m_loop && (joint == 0 || joint == CurveCount())) {
        m_modes[CurveCount() - joint] = mode;
    }
    EnforceMode(index);
}

void Spline::EnforceMode(int index)
{
    const BezierControlPointMode mode = GetControlPointMode(index);
    const int middle = JointOf(index) * 3;
    const int last = CurveCount() * 3;
    // Free joints need no correction, and the ends of an open spline have a single handle with
    // nothing opposite.
    if (mode == BezierControlPointMode::Free || last == 0
        || (!m_loop && (middle == 0 || middle == last))) {
        return;
    }
    // The handle on the edited side stays and the other is rewritten; when the joint itself was
    // edited, the handle before it stays.
    const int side = index <= middle ? -1 : 1;
    const Vec3 joint = m_points.at(middle);
    // Wrapping joins the ends of a loop: with two curves, the handle before joint 0 is point 5,
    // and the one after point 6 is point 1.
    const Vec3 tangent = joint - m_points[Maths::Wrap(middle + side, last)];
    Vec3& opposite = m_points[Maths::Wrap(middle - side, last)];
    // For a joint at x = 4 and a handle at x = 3, mirroring puts the opposite one at 5. Aligning
    // keeps its own distance, so one that was 3 away goes to 7.
    opposite = joint
        + (mode == BezierControlPointMode::Mirrored
                ? tangent
                : Maths::Normalised(tangent) * glm::distance(joint, opposite));
}

void Spline::SetLoop(bool loop)
{
    m_loop = loop;
    if (loop && CurveCount() > 0) {
        // Writing the first joint's mode back copies it to the last joint, which works only
        // because the loop flag is already set. The move below does the same for the position.
        SetControlPointMode(0, GetControlPointMode(0));
        MoveStoredPoint(0, m_points[0]);
    }
}

void Spline::AddPointAtIndex(int point)
{
    if (point <= 0 || point > CurveCount()) {
        return;
    }
    const int joint = point * 3;
    const Vec3 middle = (m_points[joint - 3] + m_points[joint]) / 2.0f;
    m_modes.resize(CurveCount() + 1);
    m_modes.push_back(m_modes.back());
    // Inserted before the old joint's leading handle, so both old handles stay with their own
    // joints. Between joints at x = 1 and 4 the new joint lies at 2.5, its handles at 1.5 and 3.5.
    m_points.insert(
        m_points.begin() + joint - 1, { middle - Maths::RIGHT, middle, middle + Maths::RIGHT });
    EnforceMode(ControlPointCount() - 4);
    SetLoop(m_loop);
}

void Spline::InitSpline()
{
    if (m_points.empty()) {
        Reset();
    }
}

void Spline::Reset()
{
    // One straight curve with evenly spaced points, and a mode for each of its two joints.
    m_points = { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 }, { 4, 0, 0 } };
    m_modes.assign(2, BezierControlPointMode::Free);
}

} // namespace VXGameplay
