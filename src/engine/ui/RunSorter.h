#pragma once

#include "engine/render/TriangleBatch.h"

#include <vector>

/// Gathers flat shapes into as few runs of one style as it can. A shape is drawn earlier than it
/// was added only when it overlaps nothing in between, so the picture stays the same.
class RunSorter {
public:
    /// Keeps its memory.
    void Clear();
    /// `clip` applies after `placement`.
    void Add(
        const TriangleBatch& shape, const Mat4& placement, Colour colour, std::optional<Rect> clip);

    /// The box round everything added.
    Rect GetArea() const { return m_area; }
    void AddTo(TriangleBatch& batch) const;

private:
    struct Run {
        BatchStyle style;
        TriangleBatch triangles;
        std::vector<Rect> boxes;
    };

    TriangleBatch& FindRun(const BatchStyle& style, Rect box);

    /// Those beyond the count are spare.
    std::vector<Run> m_runs;
    size_t m_runCount = 0;
    Rect m_area;
    std::vector<BatchVertex> m_placed;
};
