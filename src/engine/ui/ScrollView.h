#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"

/// Lets a finger drag a child that is longer than this rectangle. The child glides on when let go
/// and springs back from beyond its ends. The object also wants a `Mask`, and a graphic to take
/// presses between the rows.
class ScrollView : public Component, public IDragHandler {
public:
    void Awake() override { RectTransform::Of(GetObject()); }
    void LateUpdate() override;
    void OnDisable() override;
    void CheckContent() const override;

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

    Ref<RectTransform> GetContent() const { return m_content; }
    /// How far the content has moved from its start, which is its top or its left edge.
    float GetOffset() const;
    float GetMaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void ScrollTo(float offset);

private:
    void MoveTo(float offset);
    /// The finger's place, in the direction in which the offset grows.
    float Along(Vec2 screenPoint) const;

    Ref<RectTransform> m_content;
    LayoutDirection m_direction = LayoutDirection::VERTICAL;

    std::optional<int> m_finger;
    float m_grip = 0;
    float m_lastOffset = 0;
    float m_speed = 0;

    COMPONENT(ScrollView, Component, m_content, m_direction);
    METHODS(ScrollTo);
};
