#pragma once

#include "engine/ui/RectTransform.h"

#include <vector>

enum class LayoutDirection { VERTICAL, HORIZONTAL };

/// Lines up the rectangles of its active children, downward or to the right, each at its own or its
/// fitted size. A child's anchored position then counts from its place in the line.
class LayoutGroup : public Component, public ILayoutContent {
public:
    void Awake() override { RectTransform::Of(GetObject()); }

    float GetPreferredLength(int axis) const override;

private:
    friend class RectTransform;

    bool RunsAlong(int axis) const;
    std::vector<Ref<RectTransform>> GetMembers() const;
    void Arrange(int axis) const;
    /// Of a grid: the number of its columns or rows, and the length of each.
    std::pair<int, float> MeasureCells(int axis) const;

    LayoutDirection m_direction = LayoutDirection::VERTICAL;
    float m_spacing = 0;
    /// Left, bottom, right, top.
    Rect m_padding;
    Anchors m_alignment;
    /// Children take all the room across the line.
    bool m_fillAcross = false;
    /// Children share the length of the line equally.
    bool m_fillAlong = false;
    /// Above 0, the line wraps into a grid of equal cells, whatever the direction and the fills.
    int m_columns = 0;

    COMPONENT(LayoutGroup, Component, m_direction, m_spacing, m_padding, m_alignment, m_fillAcross,
        m_fillAlong, m_columns);
};
