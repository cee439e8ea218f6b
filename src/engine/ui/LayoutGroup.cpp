/*
 * Measures and places a group's children one axis at a time. The lengths the children ask for are
 * summed along the line, or their largest taken across it, to give the group's own preferred
 * length; `Arrange` then divides the real rectangle and writes a slot into each child. Nothing
 * moves at that point: a child reads its slot when it is next placed. Widths have to be arranged
 * before heights are measured, an order that `RectTransform::RebuildLayout` keeps.
 */
#include "engine/ui/LayoutGroup.h"

bool LayoutGroup::RunsAlong(int axis) const
{
    return (axis == 0) == (m_direction == LayoutDirection::HORIZONTAL);
}

std::vector<Ref<RectTransform>> LayoutGroup::GetMembers() const
{
    std::vector<Ref<RectTransform>> members;
    for (const Ref<SceneObject> child : GetObject()->GetChildren()) {
        const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>();
        if (child->IsActive() && rectangle && !rectangle->m_ignoreLayout) {
            members.push_back(rectangle);
        }
    }
    return members;
}

std::pair<int, float> LayoutGroup::MeasureCells(int axis) const
{
    const std::vector<Ref<RectTransform>> members = GetMembers();
    float length = 0;
    for (const Ref<RectTransform> member : members) {
        length = std::max(length, member->GetOwnLength(axis));
    }
    // Rounds up, so 7 members in 3 columns make (7 - 1) / 3 + 1 = 3 rows. An empty group in one
    // column comes to 0, which the maximum below raises to 1.
    const int rows = (static_cast<int>(members.size()) - 1) / m_columns + 1;
    return { axis == 0 ? m_columns : std::max(rows, 1), length };
}

float LayoutGroup::GetPreferredLength(int axis) const
{
    const float padding = m_padding.min[axis] + m_padding.max[axis];
    if (m_columns > 0) {
        const auto [cells, cellLength] = MeasureCells(axis);
        // Each cell brings one spacing and the last is taken back: 3 cells of 100 with a spacing
        // of 10 make 320, plus padding.
        return static_cast<float>(cells) * (cellLength + m_spacing) - m_spacing + padding;
    }

    float length = 0;
    // Stays 0 until the first member is counted, so an empty group asks for its padding alone.
    float gap = 0;
    for (const Ref<RectTransform> member : GetMembers()) {
        const float own = member->GetOwnLength(axis);
        length = RunsAlong(axis) ? length + gap + own : std::max(length, own);
        gap = m_spacing;
    }
    return length + padding;
}

void LayoutGroup::Arrange(int axis) const
{
    std::vector<Ref<RectTransform>> members = GetMembers();
    const Rect rect = RectTransform::Of(GetObject())->GetRect();
    const float start = rect.min[axis] + m_padding.min[axis];
    const float room = rect.max[axis] - m_padding.max[axis] - start;
    const float alignment = m_alignment.Centre()[axis];
    const auto give = [&](RectTransform& member, float from, float length) {
        // `IsInSlot` compares this with the child's present parent, so a child moved elsewhere
        // falls back to its anchors with no clearing up here.
        member.m_slotGiver = GetObject();
        member.m_slot.min[axis] = from;
        member.m_slot.max[axis] = from + length;
    };

    if (m_columns > 0) {
        const auto [cells, length] = MeasureCells(axis);
        // The preferred length already holds the padding, so it is taken from the whole rectangle
        // and not from `room`.
        const float first = start + (rect.Size()[axis] - GetPreferredLength(axis)) * alignment;
        for (int i = 0; i < std::ssize(members); ++i) {
            // The vertical axis points up while rows fill from the top: of 3 rows, the first gets
            // cell 2.
            const int cell = axis == 0 ? i % m_columns : cells - 1 - i / m_columns;
            give(*members[i], first + static_cast<float>(cell) * (length + m_spacing), length);
        }
        return;
    }

    if (!RunsAlong(axis)) {
        for (const Ref<RectTransform> member : members) {
            const float length = m_fillAcross ? room : member->GetOwnLength(axis);
            give(*member, start + (room - length) * alignment, length);
        }
        return;
    }

    // A column reads downward, against its axis.
    if (axis == 1) {
        std::ranges::reverse(members);
    }
    const auto count = static_cast<float>(members.size());
    // With a room of 320, 3 members and a spacing of 10, each gets (320 - 20) / 3 = 100.
    const float share = Maths::Divide(room - m_spacing * (count - 1), count);
    const float spare = m_fillAlong ? 0 : rect.Size()[axis] - GetPreferredLength(axis);
    float next = start + spare * alignment;
    for (const Ref<RectTransform> member : members) {
        const float length = m_fillAlong ? share : member->GetOwnLength(axis);
        give(*member, next, length);
        next += length + m_spacing;
    }
}
