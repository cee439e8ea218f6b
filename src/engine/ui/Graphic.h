#pragma once

#include "engine/render/TriangleBatch.h"
#include "engine/ui/RectTransform.h"

/// Something on a canvas that fills a rectangle. This base draws nothing, which makes it an unseen
/// area that still takes presses.
class Graphic : public Component {
public:
    /// A subclass that overrides this calls it too.
    void Awake() override { m_rectTransform = RectTransform::Of(GetObject()); }

    Ref<RectTransform> GetRectTransform() const
    {
        return m_rectTransform ? m_rectTransform : RectTransform::Of(GetObject());
    }

    Colour GetColour() const { return m_colour; }
    void SetColour(Colour colour) { m_colour = colour; }
    void SetAlpha(float alpha) { m_colour.a = alpha; }
    /// Multiplies the colour. Controls show their state through it.
    Colour GetTint() const { return m_tint; }
    void SetTint(Colour tint) { m_tint = tint; }

    /// Whether a press stops here or goes on to what lies behind.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_raycastTarget = isTarget; }
    virtual bool IsHitAt(Vec2 localPoint) const;

    /// Its triangles in its own space, before its colour. They are kept until something changes.
    const TriangleBatch& GetShape();
    virtual bool IsShapeStale() const { return m_isShapeStale; }

protected:
    virtual void BuildShape(TriangleBatch& /*shape*/, Rect /*rect*/) { }

    /// Sets a field on which the shape depends, and answers whether that was a change.
    template <class T>
    bool ChangeShape(T& field, std::type_identity_t<T> value)
    {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        m_isShapeStale = true;
        return true;
    }

private:
    Colour m_colour;
    bool m_raycastTarget = true;
    /// Widens the area that takes presses on every side.
    float m_touchMargin = 0;

    Colour m_tint;
    Ref<RectTransform> m_rectTransform;
    TriangleBatch m_shape;
    Rect m_shapeRect;
    bool m_isShapeStale = true;

    COMPONENT(Graphic, Component, m_colour, m_raycastTarget, m_touchMargin);
    METHODS(SetColour, SetAlpha);
};
