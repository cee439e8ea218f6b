/*
 * Merges triangles by style while keeping the order of drawing wherever shapes overlap. `Add`
 * transforms a shape into `m_placed`, and `FindRun` picks the run that takes each part of it;
 * `AddTo` then writes the runs out from first to last. `Clear` only resets the count, so that runs
 * and their memory serve again in the next round.
 */
#include "engine/ui/RunSorter.h"

namespace {

bool Overlap(Rect a, Rect b)
{
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    // Boxes that merely touch do not overlap, so neighbours side by side can still share a run.
    return shared.x > 0 && shared.y > 0;
}

Rect Union(Rect a, Rect b)
{
    return { glm::min(a.min, b.min), glm::max(a.max, b.max) };
}

} // namespace

void RunSorter::Clear()
{
    m_runCount = 0;
    m_area = {};
}

void RunSorter::Add(
    const TriangleBatch& shape, const Mat4& placement, Colour colour, std::optional<Rect> clip)
{
    m_placed.clear();
    for (const BatchVertex& vertex : shape.GetVertices()) {
        m_placed.push_back(
            { placement * Vec4(vertex.position, 1), vertex.uv, vertex.colour * colour });
    }
    if (m_placed.empty()) {
        return;
    }
    // One box stands for the whole shape and is recorded with each of its runs, which keeps its
    // own styles in order.
    Rect box { m_placed[0].position, m_placed[0].position };
    for (const BatchVertex& vertex : m_placed) {
        box = Union(box, { vertex.position, vertex.position });
    }
    if (clip && !Overlap(*clip, box)) {
        return;
    }
    // The first box replaces the empty area, since a union with it would stretch the result to the
    // origin.
    m_area = m_runCount == 0 ? box : Union(m_area, box);

    for (const TriangleBatch::Run& run : shape.GetRuns()) {
        TriangleBatch& triangles = FindRun(run.style, box);
        triangles.SetClip(clip);
        const auto indices = shape.GetIndices().subspan(run.firstIndex, run.indexCount);
        for (size_t i = 0; i < indices.size(); i += 3) {
            triangles.AddTriangle(
                m_placed[indices[i]], m_placed[indices[i + 1]], m_placed[indices[i + 2]]);
        }
    }
}

TriangleBatch& RunSorter::FindRun(const BatchStyle& style, Rect box)
{
    size_t chosen = m_runCount;
    // Searches from the last run back. Style is tested before overlap, because a shape may join a
    // run that it covers, being drawn after it there, but may not slip beneath one. With runs A
    // and B, a new A shape joins the first unless it overlaps something in B; then a third run
    // opens.
    for (size_t i = m_runCount; i-- > 0;) {
        if (m_runs[i].style == style) {
            chosen = i;
        }
        if (std::ranges::any_of(m_runs[i].boxes, [&](Rect other) { return Overlap(box, other); })) {
            break;
        }
    }
    if (chosen == m_runCount) {
        // Never shrinks, so spare runs survive. Growing may move the runs, so a reference returned
        // earlier ends here.
        m_runs.resize(std::max(m_runs.size(), ++m_runCount));
        m_runs[chosen].style = style;
        m_runs[chosen].triangles.Clear();
        m_runs[chosen].boxes.clear();
    }
    m_runs[chosen].boxes.push_back(box);
    return m_runs[chosen].triangles;
}

void RunSorter::AddTo(TriangleBatch& batch) const
{
    for (const Run& run : std::span(m_runs).first(m_runCount)) {
        batch.SetStyle(run.style);
        batch.AddTriangles(run.triangles.GetVertices(), run.triangles.GetIndices());
    }
}
