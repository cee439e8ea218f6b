/*
 * Turns a list of points into camera-facing or flat quads. `Fill` measures the whole line, then
 * walks it stretch by stretch, carrying the distance covered so far, and `AddPiece` cuts each dash
 * to the stretch at hand. Because dashes are placed by distance along the whole line, they run on
 * around corners.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/TriangleBatch.h"

namespace {

/// Bounds the work for a point that has flown far off.
constexpr int MOST_DASHES = 2000;

} // namespace

void LineRenderer::SetPoint(int index, Vec3 point)
{
    // New places are all filled with this point: with two points, setting index 4 also sets 2 and
    // 3. A negative index passes this test and makes `at` throw.
    if (std::cmp_greater_equal(index, m_points.size())) {
        m_points.resize(index + 1, point);
    }
    m_points.at(index) = point;
}

Vec3 LineRenderer::GetWorldPoint(size_t index) const
{
    return m_inWorld ? m_points[index] : GetObject()->TransformPoint(m_points[index]);
}

float LineRenderer::GetWidthAt(float share) const
{
    return m_widthCurve.IsEmpty() ? m_width : m_width * m_widthCurve.Evaluate(share);
}

Bounds LineRenderer::GetBounds() const
{
    const Vec3 first = m_points.empty() ? Vec3() : GetWorldPoint(0);
    Bounds bounds { first, first };
    for (size_t i = 1; i < m_points.size(); ++i) {
        bounds = bounds.Including(GetWorldPoint(i));
    }
    // The ribbon reaches half its width to either side, so the full width leaves room for a width
    // curve of up to 2.
    return { bounds.min - m_width, bounds.max + m_width };
}

void LineRenderer::Fill(TriangleBatch& batch, const Camera& camera)
{
    // Needed before any piece is added, since the width curve is read by the share of the whole
    // length.
    float length = 0;
    for (size_t i = 1; i < m_points.size(); ++i) {
        length += glm::distance(GetWorldPoint(i - 1), GetWorldPoint(i));
    }
    batch.SetStyle({ .texture = m_sprite ? m_sprite->GetTexture() : nullptr });
    const float period = m_dashLength + m_gapLength;
    const float travelled = Time::Now() * m_dashSpeed;
    Stretch stretch;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec3 from = GetWorldPoint(i - 1);
        const Vec3 step = GetWorldPoint(i) - from;
        const Vec3 facing = m_liesFlat ? Maths::UP : camera.GetObject()->GetPosition() - from;
        // Both distances are read from the previous stretch before it is replaced, so each stretch
        // starts where the last one ended.
        stretch = { from, Maths::Normalised(step), Maths::Normalised(glm::cross(facing, step)),
            stretch.end, stretch.end + glm::length(step) };
        if (m_dashLength <= 0) {
            // The whole line counts as one dash, so the sprite is stretched once over all its
            // stretches.
            AddPiece(batch, stretch, { 0, length }, length);
            continue;
        }
        // Steps back to the start of the pattern that covers the stretch's beginning. With dashes
        // of 0.3, gaps of 0.2 and no travel, a stretch from 1.2 starts at 1.0, and its first piece
        // runs from 1.2 to 1.3.
        float start = stretch.start - Maths::Repeat(stretch.start - travelled, period);
        for (int count = 0; start < stretch.end && count < MOST_DASHES; ++count, start += period) {
            AddPiece(batch, stretch, { start, start + m_dashLength }, length);
        }
    }
}

void LineRenderer::AddPiece(
    TriangleBatch& batch, const Stretch& stretch, Vec2 dash, float length) const
{
    const float start = std::max(dash[0], stretch.start);
    const float end = std::min(dash[1], stretch.end);
    // Also catches a line of no length, which would otherwise divide by zero below.
    if (start >= end) {
        return;
    }
    const Colour colour = m_colour * GetSharedMaterial()->colour;
    const auto corner = [&](float distance, float u) {
        const Vec3 middle = stretch.from + stretch.direction * (distance - stretch.start);
        return BatchVertex { middle + stretch.across * GetWidthAt(distance / length) * (u - 0.5f),
            { u, Maths::InverseLerp(dash[0], dash[1], distance) }, colour };
    };
    batch.AddQuad({ corner(start, 0), corner(end, 0), corner(end, 1), corner(start, 1) });
}

void LineRenderer::CheckContent() const
{
    // Keeps the period above zero whenever there are dashes, as the loop in `Fill` moves on by it.
    if (m_gapLength < 0) {
        throw ContentError("gapLength is negative");
    }
}
