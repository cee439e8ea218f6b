/*
 * Gathers triangles into one vertex list and one index list, split into runs of one style. The
 * other adding methods all end in AddPolygon, which clips the corners, opens a run if the style
 * differs from the last run's, transforms the corners and writes their indices. Style, transform
 * and clip are read at the moment of adding, so they must be set before the shapes that they are
 * for.
 */
#include "engine/render/TriangleBatch.h"

namespace {

BatchVertex Between(const BatchVertex& from, const BatchVertex& to, float t)
{
    return { Maths::Lerp(from.position, to.position, t), Maths::Lerp(from.uv, to.uv, t),
        Maths::Lerp(from.colour, to.colour, t) };
}

/// Keeps the part of a convex shape that lies on one side (1 above, -1 below) of `limit`.
void Cut(std::span<const BatchVertex> corners, int axis, float limit, float side,
    std::vector<BatchVertex>& kept)
{
    // `corners` must not view `kept`, which is emptied before anything is read.
    kept.clear();
    for (size_t i = 0; i < corners.size(); ++i) {
        const BatchVertex& from = corners[i];
        const BatchVertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // One end is inside and the other is not, so the divisor is never 0. With limit 10 and
            // side -1, an edge from x = 4 to x = 12 has depths 6 and -2, so t = 6 / 8 = 0.75 and
            // the new corner lies at x = 10.
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
}

} // namespace

void TriangleBatch::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
    ResetState();
}

void TriangleBatch::ResetState()
{
    m_style = {};
    m_transform.reset();
    m_clip.reset();
}

void TriangleBatch::SetStyle(const BatchStyle& style)
{
    m_style = style;
}

void TriangleBatch::SetTransform(const Mat4& transform)
{
    m_transform = transform;
}

void TriangleBatch::AddRect(Rect area, Colour colour, Rect uv)
{
    AddQuad({ {
        { { area.min.x, area.min.y, 0 }, { uv.min.x, uv.min.y }, colour },
        { { area.min.x, area.max.y, 0 }, { uv.min.x, uv.max.y }, colour },
        { { area.max.x, area.max.y, 0 }, { uv.max.x, uv.max.y }, colour },
        { { area.max.x, area.min.y, 0 }, { uv.max.x, uv.min.y }, colour },
    } });
}

void TriangleBatch::AddQuad(const std::array<BatchVertex, 4>& corners)
{
    AddPolygon(corners);
}

void TriangleBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c)
{
    AddPolygon(std::array { a, b, c });
}

void TriangleBatch::AddTriangles(
    std::span<const BatchVertex> vertices, std::span<const uint32_t> indices)
{
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

void TriangleBatch::AddStrip(std::span<const BatchVertex> vertices)
{
    for (size_t i = 0; i + 2 < vertices.size(); ++i) {
        AddPolygon(vertices.subspan(i, 3));
    }
}

void TriangleBatch::AddPolygon(std::span<const BatchVertex> corners)
{
    if (m_clip) {
        corners = Clip(corners);
    }
    // Clipping may leave nothing, and then no run is opened either.
    if (corners.size() < 3) {
        return;
    }
    if (m_runs.empty() || m_runs.back().style != m_style) {
        m_runs.push_back({ m_style, static_cast<uint32_t>(m_indices.size()) });
    }
    const auto first = static_cast<uint32_t>(m_vertices.size());
    for (BatchVertex corner : corners) {
        if (m_transform) {
            corner.position = *m_transform * Vec4(corner.position, 1);
        }
        m_vertices.push_back(corner);
    }
    // A fan round the first corner, which is why the shape must be convex: four corners from
    // vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 2; i < corners.size(); ++i) {
        m_indices.insert(m_indices.end(), { first, first + i - 1, first + i });
        m_runs.back().indexCount += 3;
    }
}

// The result views `m_clipped`, so it holds only until the next call.
std::span<const BatchVertex> TriangleBatch::Clip(std::span<const BatchVertex> corners)
{
    for (int axis = 0; axis < 2; ++axis) {
        Cut(corners, axis, m_clip->min[axis], 1, m_clipInput);
        Cut(m_clipInput, axis, m_clip->max[axis], -1, m_clipped);
        corners = m_clipped;
    }
    return corners;
}
