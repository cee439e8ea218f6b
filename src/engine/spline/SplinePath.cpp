#include "engine/spline/SplinePath.h"

namespace {

constexpr int STEPS_BETWEEN_KNOTS = 32;
/// The curve's direction is taken over this distance on either side.
constexpr float TANGENT_REACH = 0.1f;

} // namespace

const std::vector<SplinePath::Knot>& SplinePath::GetKnots() const
{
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
    if (!(distance < GetLength())) {
        return m_knots.back().position;
    }
    distance = std::max(distance, 0.0f);
    const auto after = std::ranges::upper_bound(m_distances, distance);
    const float step = static_cast<float>(after - m_distances.begin() - 1)
        + Maths::InverseLerp(after[-1], *after, distance);
    return Evaluate(step / STEPS_BETWEEN_KNOTS);
}

Quat SplinePath::GetOrientationAt(float distance) const
{
    distance = Maths::Clamp(distance, 0, GetLength());
    return Maths::LookRotation(
        GetPositionAt(distance + TANGENT_REACH) - GetPositionAt(distance - TANGENT_REACH));
}

void SplinePath::CheckContent() const
{
    if (GetComponentsInChildren<SplinePoint>(Inactive::INCLUDE).size() < 2) {
        throw ContentError("a SplinePath needs two or more SplinePoints below it");
    }
}

Vec3 SplinePath::Evaluate(float along) const
{
    const size_t index = std::min(static_cast<size_t>(along), m_knots.size() - 2);
    const Knot& from = m_knots[index];
    const Knot& to = m_knots[index + 1];
    // Handles in proportion to the stretch keep unevenly spaced points from making loops.
    const float handle = glm::distance(from.position, to.position) / 3;
    const float t = along - static_cast<float>(index);
    const float s = 1 - t;
    return from.position * (s * s * s) + (from.position + from.direction * handle) * (3 * s * s * t)
        + (to.position - to.direction * handle) * (3 * s * t * t) + to.position * (t * t * t);
}

void SplinePath::Measure() const
{
    CheckContent();
    for (const Ref<SplinePoint>& point : GetComponentsInChildren<SplinePoint>(Inactive::INCLUDE)) {
        m_knots.push_back({ point, 0, point->GetObject()->GetPosition(), {} });
    }
    for (size_t i = 1; i < m_knots.size(); ++i) {
        const Vec3 chord = Maths::Normalised(m_knots[i].position - m_knots[i - 1].position);
        m_knots[i - 1].direction = Maths::Normalised(m_knots[i - 1].direction + chord);
        m_knots[i].direction = chord;
    }

    m_distances = { 0 };
    Vec3 former = m_knots.front().position;
    for (size_t i = 1; i < m_knots.size(); ++i) {
        for (int step = 0; step < STEPS_BETWEEN_KNOTS; ++step) {
            const Vec3 place =
                Evaluate(static_cast<float>(m_distances.size()) / STEPS_BETWEEN_KNOTS);
            m_distances.push_back(m_distances.back() + glm::distance(former, place));
            former = place;
        }
        m_knots[i].distance = m_distances.back();
    }
}
