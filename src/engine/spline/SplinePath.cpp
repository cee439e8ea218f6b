/*
 * Turns the points below a path into a curve that can be asked for places by distance. `Measure`
 * fills two caches on first use: the knots, and the distance at 32 even steps of `along` between
 * each pair of them. Lookups by distance search the second cache to get back to `along`, which
 * `Evaluate` turns into a position. `Refresh` empties both, so whatever reads them directly must
 * first go through `GetKnots` or `GetLength`.
 */
#include "engine/spline/SplinePath.h"

namespace {

constexpr int STEPS_BETWEEN_KNOTS = 32;
/// The curve's direction is taken over this distance on either side.
constexpr float TANGENT_REACH = 0.1f;

} // namespace

const std::vector<SplinePath::Knot>& SplinePath::GetKnots() const
{
    // Empty knots mean not yet measured. The reference returned is to the cache itself, so its
    // elements last only until `Refresh`.
    if (m_knots.empty()) {
        Measure();
    }
    return m_knots;
}

float SplinePath::GetLength() const
{
    return GetKnots().back().distance;
}

Vec3 SplinePath::GetPositionAt(float distance) const
{
    // `GetLength` also fills the caches used below. The negated test sends NaN to the last point
    // too.
    if (!(distance < GetLength())) {
        return m_knots.back().position;
    }
    distance = std::max(distance, 0.0f);
    // With samples at 0, 0.5 and 1.2, a distance of 0.85 lies halfway between the second and
    // third, so `step` is 1.5 and `along` is 1.5 / 32.
    const auto after = std::ranges::upper_bound(m_distances, distance);
    const float step = static_cast<float>(after - m_distances.begin() - 1)
        + Maths::InverseLerp(after[-1], *after, distance);
    return Evaluate(step / STEPS_BETWEEN_KNOTS);
}

Quat SplinePath::GetOrientationAt(float distance) const
{
    // Clamped first, or both places compared below could fall on the same end. At an end only one
    // side has any reach: at 0 it compares 0 with 0.1.
    distance = Maths::Clamp(distance, 0, GetLength());
    return Maths::LookRotation(
        GetPositionAt(distance + TANGENT_REACH) - GetPositionAt(distance - TANGENT_REACH));
}

float SplinePath::GetPercentAt(float distance) const
{
    const float length = GetLength();
    return length > 0 ? Maths::Clamp(distance / length, 0, 1) : 0;
}

Vec3 SplinePath::GetDirectionAtPercent(float percent) const
{
    return GetOrientationAt(ToDistance(percent)) * Maths::FORWARD;
}

float SplinePath::GetNearestPercent(Vec3 world) const
{
    GetKnots();
    // The samples that measure the curve are close enough to start from; the nearest is then
    // refined between its neighbours.
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < m_distances.size(); ++i) {
        const float away =
            Maths::LengthSquared(Evaluate(static_cast<float>(i) / STEPS_BETWEEN_KNOTS) - world);
        if (away < bestDistance) {
            bestDistance = away;
            best = i;
        }
    }
    float low = m_distances[best == 0 ? 0 : best - 1];
    float high = m_distances[std::min(best + 1, m_distances.size() - 1)];
    // Each step drops a third of the range, so 24 leave about 0.00006 of it.
    for (int step = 0; step < 24; ++step) {
        const float third = (high - low) / 3;
        if (Maths::LengthSquared(GetPositionAt(low + third) - world)
            < Maths::LengthSquared(GetPositionAt(high - third) - world)) {
            high -= third;
        } else {
            low += third;
        }
    }
    return GetPercentAt((low + high) / 2);
}

void SplinePath::Refresh()
{
    // Emptied before sending, so that a handler asking for the curve gets the new shape.
    m_knots.clear();
    m_distances.clear();
    Refreshed.Send();
}

void SplinePoint::SetHandles(Vec3 in, Vec3 out)
{
    // A path that is already measured keeps its shape until its own `Refresh`.
    m_autoHandles = false;
    m_inHandle = in;
    m_outHandle = out;
}

void SplinePath::CheckContent() const
{
    // Inactive points count, as they do in `Measure`. `Evaluate` relies on there being two: with
    // fewer, its `size() - 2` would wrap round.
    if (GetComponentsInChildren<SplinePoint>(Inactive::INCLUDE).size() < 2) {
        throw ContentError("a SplinePath needs two or more SplinePoints below it");
    }
}

Vec3 SplinePath::Evaluate(float along) const
{
    // The last knot has no stretch of its own: with 4 knots an `along` of 3 becomes stretch 2 with
    // `t` at 1.
    const size_t index = std::min(static_cast<size_t>(along), m_knots.size() - 2);
    const Knot& from = m_knots[index];
    const Knot& to = m_knots[index + 1];
    // Handles in proportion to the stretch keep unevenly spaced points from making loops.
    const float handle = glm::distance(from.position, to.position) / 3;
    const Vec3 leaving = from.position + from.outHandle.value_or(from.direction * handle);
    const Vec3 arriving = to.position + to.inHandle.value_or(to.direction * -handle);
    const float t = along - static_cast<float>(index);
    const float s = 1 - t;
    // A cubic Bézier curve. With knots at 0 and 3 on a straight line the automatic handles put the
    // inner points at 1 and 2, which gives an even pace.
    return from.position * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t)
        + to.position * (t * t * t);
}

void SplinePath::Measure() const
{
    // Before anything is cached, so that a throw leaves the path unmeasured.
    CheckContent();
    for (const Ref<SplinePoint>& point : GetComponentsInChildren<SplinePoint>(Inactive::INCLUDE)) {
        Knot& knot = m_knots.emplace_back(Knot { point, 0, point->GetObject()->GetPosition(), {} });
        if (!point->HasAutoHandles()) {
            knot.inHandle = point->GetInHandle();
            knot.outHandle = point->GetOutHandle();
        }
    }
    for (size_t i = 1; i < m_knots.size(); ++i) {
        const Vec3 chord = Maths::Normalised(m_knots[i].position - m_knots[i - 1].position);
        // The earlier knot still holds the chord that led to it, so the sum points midway between
        // arriving and leaving. The first knot starts from zero and gets its only chord; the last
        // keeps the one that reaches it.
        m_knots[i - 1].direction = Maths::Normalised(m_knots[i - 1].direction + chord);
        m_knots[i].direction = chord;
    }

    m_distances = { 0 };
    Vec3 former = m_knots.front().position;
    for (size_t i = 1; i < m_knots.size(); ++i) {
        for (int step = 0; step < STEPS_BETWEEN_KNOTS; ++step) {
            // The count of samples so far is the index of the next one: the first is at 1/32, and
            // the 32nd falls exactly on the second knot.
            const Vec3 place =
                Evaluate(static_cast<float>(m_distances.size()) / STEPS_BETWEEN_KNOTS);
            m_distances.push_back(m_distances.back() + glm::distance(former, place));
            former = place;
        }
        m_knots[i].distance = m_distances.back();
    }
}
