/*
 * Rebuilds a graphic's triangles only when its rectangle or something its shape depends on has
 * changed, and tests presses against the widened rectangle.
 */
#include "engine/ui/Graphic.h"

bool Graphic::IsHitAt(Vec2 localPoint) const
{
    const Rect rect = GetRectTransform()->GetRect();
    return Rect { rect.min - m_touchMargin, rect.max + m_touchMargin }.Contains(localPoint);
}

const TriangleBatch& Graphic::GetShape()
{
    const Rect rect = GetRectTransform()->GetRect();
    // Subclasses can add their own reasons.
    if (IsShapeStale() || rect != m_shapeRect) {
        m_shape.Clear();
        m_shape.ResetState();
        BuildShape(m_shape, rect);
        m_shapeRect = rect;
        m_isShapeStale = false;
    }
    return m_shape;
}
