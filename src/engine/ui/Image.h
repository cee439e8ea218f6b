#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// The way in which an image grows with its fill amount.
enum class ImageFill { RIGHTWARD, LEFTWARD, UPWARD, DOWNWARD, CLOCKWISE, ANTICLOCKWISE };

/// Shows a sprite, nine-sliced if that has a border, or with no sprite a plain colour. Below a fill
/// amount of 1 only a part shows: a bar, or a sector that starts at the top.
class Image : public Graphic {
public:
    const AssetRef<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { ChangeShape(m_sprite, std::move(sprite)); }
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { ChangeShape(m_fillAmount, Maths::Clamp01(amount)); }
    void SetFill(ImageFill fill) { ChangeShape(m_fill, fill); }
    /// Presses on pixels with less alpha than this go through.
    void SetAlphaHitThreshold(float alpha) { m_alphaHitThreshold = alpha; }

    bool IsHitAt(Vec2 localPoint) const override;
    bool IsShapeStale() const override;

private:
    void BuildShape(TriangleBatch& shape, Rect rect) override;
    Rect GetPictureRect(Rect rect) const;

    AssetRef<Sprite> m_sprite;
    bool m_preserveAspect = false;
    /// Draws the border of a sliced sprite larger or smaller.
    float m_borderScale = 1;
    ImageFill m_fill = ImageFill::RIGHTWARD;
    float m_fillAmount = 1;
    float m_alphaHitThreshold = 0;

    // An animation writes the fields without their setters.
    AssetRef<Sprite> m_builtSprite;
    float m_builtFillAmount = 1;

    COMPONENT(Image, Graphic, m_sprite, m_preserveAspect, m_borderScale, m_fill, m_fillAmount,
        m_alphaHitThreshold);
    METHODS(SetSprite, SetFillAmount);
};
