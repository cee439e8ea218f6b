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

float LayoutGroup::GetPreferredLength(int axis) const
{
    float length = 0;
    float gap = 0;
    for (const Ref<RectTransform> member : GetMembers()) {
        const float own = member->GetOwnLength(axis);
        length = RunsAlong(axis) ? length + gap + own : std::max(length, own);
        gap = m_spacing;
    }
    return length + m_padding.min[axis] + m_padding.max[axis];
}

void LayoutGroup::Arrange(int axis) const
{
    std::vector<Ref<RectTransform>> members = GetMembers();
    const Rect rect = RectTransform::Of(GetObject())->GetRect();
    const float start = rect.min[axis] + m_padding.min[axis];
    const float room = rect.max[axis] - m_padding.max[axis] - start;
    const float alignment = m_alignment.Centre()[axis];
    const auto give = [&](RectTransform& member, float from, float length) {
        member.m_slotGiver = GetObject();
        member.m_slot.min[axis] = from;
        member.m_slot.max[axis] = from + length;
    };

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
    const float share = Maths::Divide(room - m_spacing * (count - 1), count);
    const float spare = m_fillAlong ? 0 : rect.Size()[axis] - GetPreferredLength(axis);
    float next = start + spare * alignment;
    for (const Ref<RectTransform> member : members) {
        const float length = m_fillAlong ? share : member->GetOwnLength(axis);
        give(*member, next, length);
        next += length + m_spacing;
    }
}
