#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

#include <optional>

/// A component that knows how much room it would like: a text, or a layout group.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// Axis 0 is the width and axis 1 the height, which is asked once widths are settled.
    virtual float GetPreferredLength(int axis) const = 0;
};

/// The sides of a rectangle that follow the size of its content.
enum class ContentFit { NONE, WIDTH, HEIGHT, BOTH };

/// The rectangle of an interface element, hung from anchors in the nearest rectangle above it. It
/// drives its object's local position, which is the place of its pivot, so scale, rotation and
/// world position work as for any object. Moving the object directly moves the rectangle too. On a
/// screen canvas, world positions are screen pixels.
class RectTransform : public Component {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static Ref<RectTransform> Of(Ref<SceneObject> object);

    void Awake() override { Place(); }

    Anchors GetAnchors() const { return m_anchor; }
    void SetAnchors(Anchors anchors);
    /// Unless one was given, the middle of the anchors.
    Vec2 GetPivot() const { return m_pivot.value_or(m_anchor.Centre()); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// What is added to the span of the anchors: for a point anchor, the size itself.
    Vec2 GetSizeDelta() const { return m_size; }
    void SetSizeDelta(Vec2 size);

    Vec2 GetSize() const { return GetPlacement().Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(m_size + size - GetSize()); }
    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const;

    /// The upright box round it, in screen pixels.
    Rect GetScreenRect() const;
    /// None when the point's ray misses the plane of a world canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Settles fitted sizes and layout groups from here down now, without waiting for the frame's
    /// end.
    void RebuildLayout();
    /// For content whose preferred size has changed.
    void NoteContentChange() const;

private:
    friend class Canvas;
    friend class LayoutGroup;

    Ref<RectTransform> GetParentRectangle() const;
    bool IsScreenRoot() const;
    Rect GetParentRect() const;
    /// In the parent's space, before `m_position` moves it.
    Rect GetPlacement() const;
    Vec2 GetRestingPivot() const;
    /// The length that it asks of a layout group.
    float GetOwnLength(int axis) const;
    bool Fits(int axis) const;
    bool IsInSlot() const;
    /// Takes a direct move of the object into the anchored position.
    void AdoptPosition();
    void Place();
    void Reshape();
    void RequestLayout() const;
    /// An animation writes the fields without their setters.
    void NoticeAnimatedFields();

    Anchors m_anchor;
    Vec2 m_position;
    Vec2 m_size;
    std::optional<Vec2> m_pivot;
    /// Kept clear at the left, bottom, right and top, on the axes along which it stretches.
    Rect m_margins;
    ContentFit m_fit = ContentFit::NONE;
    bool m_ignoreLayout = false;

    Vec2 m_contentSize;
    /// The room given by a layout group, which stands in for the anchors while that is the parent.
    Rect m_slot;
    Ref<SceneObject> m_slotGiver;
    mutable Ref<RectTransform> m_parentRectangle;

    // As they were when it was last placed.
    Vec2 m_drivenPosition;
    Vec2 m_placedPosition;
    Vec2 m_placedSize;
    Rect m_placedRect;

    COMPONENT(RectTransform, Component, m_anchor, m_position, m_size, m_pivot, m_margins, m_fit,
        m_ignoreLayout);
};
