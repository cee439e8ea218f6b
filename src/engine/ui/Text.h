#pragma once

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

#include <string>

struct TextBlock;

/// Shows UTF-8 text in its rectangle, wrapped at blanks and, if allowed, shrunk until it fits.
/// `<color=#RRGGBB>` and `</color>` tint a stretch of it. Unlike other graphics it lets presses
/// through unless told otherwise.
class Text : public Graphic, public ILayoutContent {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    AssetRef<Font> GetFont() const { return m_font ? m_font : Font::Default(); }
    /// None is the default font.
    void SetFont(AssetRef<Font> font);
    /// The size of an em in the rectangle's units; for a text that shrinks, the largest.
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    /// Above 0, the text shrinks as far as this in order to fit.
    void SetMinFontSize(float size) { ChangeShape(m_minFontSize, size); }
    Anchors GetAlignment() const { return m_alignment; }
    void SetAlignment(Anchors alignment) { ChangeShape(m_alignment, alignment); }
    /// `width` is a fraction of the font size, up to about 0.15.
    void SetOutline(float width, Colour colour);

    /// The size at which it is drawn, after any shrinking.
    float GetShownFontSize() const;
    bool IsOverflowing() const;

    float GetPreferredLength(int axis) const override;

private:
    void BuildShape(TriangleBatch& shape, Rect rect) override;
    TextBlock Typeset(Vec2 room, float minFontSize) const;

    std::string m_text;
    AssetRef<Font> m_font;
    float m_fontSize = 48;
    float m_minFontSize = 0;
    Anchors m_alignment;
    bool m_wrap = true;
    float m_lineSpacing = 1;
    float m_outline = 0;
    Colour m_outlineColour { 0.169f, 0.2f, 0.314f, 1 };

    COMPONENT(Text, Graphic, m_text, m_font, m_fontSize, m_minFontSize, m_alignment, m_wrap,
        m_lineSpacing, m_outline, m_outlineColour);
    METHODS(SetText);
};

/// A text that stands in the scene by itself, being its own world canvas. Its font size is in the
/// object's units. Without a `RectTransform` it never wraps, and is aligned about the object.
class WorldText : public Text {
public:
    void Awake() override;

    COMPONENT(WorldText, Text);
};
