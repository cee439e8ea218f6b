#pragma once

#include "engine/base/Maths.h"

/// Finds room for pictures on a square page, row by row from the bottom.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : m_side(side) { }

    /// The bottom left corner of the room taken; none when the page is full.
    std::optional<Vec2i> Take(Vec2i size)
    {
        Vec2i corner = m_next.x + size.x > m_side ? Vec2i(0, m_used.y) : m_next;
        if (corner.x + size.x > m_side || corner.y + size.y > m_side) {
            return {};
        }
        m_next = { corner.x + size.x, corner.y };
        m_used = glm::max(m_used, corner + size);
        return corner;
    }

    Vec2i GetUsedSize() const { return m_used; }

private:
    int m_side;
    Vec2i m_next;
    Vec2i m_used;
};
