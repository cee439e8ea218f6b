/*
 * Typesets a string and turns it into textured quads, and also answers questions about its size.
 * Drawing, the shown font size, the overflow test and the preferred length all go through
 * `Typeset`, so they agree on spacing, wrapping and font. Setters that can alter the text's
 * measure tell the `RectTransform` as well, but only when `ChangeShape` reports a real change.
 */
#include "engine/ui/Text.h"

#include "engine/text/Typesetter.h"
#include "engine/ui/Atlases.h"
#include "engine/ui/Canvas.h"

namespace {

/// Of the font size: at its full reach the field has nothing left to blend the edge with.
constexpr float WIDEST_OUTLINE = Font::FIELD_REACH * 0.85f;
/// Of the width of the outline, which would otherwise run letters and words together.
constexpr float OUTLINE_SPACING = 0.3f;

} // namespace

void Text::SetText(std::string text)
{
    if (ChangeShape(m_text, std::move(text))) {
        GetRectTransform()->NoteContentChange();
    }
}

void Text::SetFont(AssetRef<Font> font)
{
    if (ChangeShape(m_font, std::move(font))) {
        GetRectTransform()->NoteContentChange();
    }
}

void Text::SetFontSize(float size)
{
    if (ChangeShape(m_fontSize, size)) {
        GetRectTransform()->NoteContentChange();
    }
}

void Text::SetOutline(float width, Colour colour)
{
    if (ChangeShape(m_outline, width)) {
        GetRectTransform()->NoteContentChange();
    }
    // The colour cannot alter the text's measure, so the layout is not told.
    ChangeShape(m_outlineColour, colour);
}

TextBlock Text::Typeset(Vec2 room, float minFontSize) const
{
    return Typesetter::Set(m_text, *GetFont(),
        { .room = room,
            .fontSize = m_fontSize,
            .minFontSize = minFontSize,
            .alignment = m_alignment.Centre(),
            .wraps = m_wrap,
            .lineSpacing = m_lineSpacing,
            .letterSpacing = m_outline * OUTLINE_SPACING });
}

// Typesets the whole text anew at each call, as `IsOverflowing` does; no result is kept.
float Text::GetShownFontSize() const
{
    return Typeset(GetRectTransform()->GetSize(), m_minFontSize).fontSize;
}

bool Text::IsOverflowing() const
{
    return !Typeset(GetRectTransform()->GetSize(), m_minFontSize).fits;
}

float Text::GetPreferredLength(int axis) const
{
    // The width is asked for with no room given, the height for the rectangle's present width, so
    // the width must be settled before the height is asked for. The least font size of 0 rules out
    // shrinking: the answer holds for the full font size.
    return Typeset({ axis == 0 ? 0 : GetRectTransform()->GetSize().x, 0 }, 0).size[axis];
}

void Text::BuildShape(TriangleBatch& shape, Rect rect)
{
    const TextBlock block = Typeset(rect.Size(), m_minFontSize);
    const AssetRef<Font> font = GetFont();
    const auto addGlyphs = [&](BatchStyle style) {
        style.isDistanceField = true;
        for (const PlacedCharacter& placed : block.characters) {
            // A glyph without a texture adds no quad. The others set the style each time, because
            // it carries the texture of their own glyph.
            const GlyphAtlas::Glyph& glyph = GlyphAtlas::Find(font, placed.character);
            if (glyph.region.texture) {
                const Vec2 pen = rect.min + placed.pen;
                style.texture = glyph.region.texture;
                shape.SetStyle(style);
                // The glyph's box is in fractions of the font size, here the one left after
                // shrinking: an edge at 0.5 lies 24 units from the pen at size 48, but 12 at size
                // 24.
                shape.AddRect(
                    { pen + glyph.box.min * block.fontSize, pen + glyph.box.max * block.fontSize },
                    placed.colour, glyph.region.uv);
            }
        }
    };
    // All outlines go first, or each would bite into the letter before it.
    if (m_outline > 0) {
        // An outline as wide as the field's reach would give 0.5; the cap keeps it to 0.5 * 0.85 =
        // 0.425.
        addGlyphs({ .outlineWidth = 0.5f * std::min(m_outline, WIDEST_OUTLINE) / Font::FIELD_REACH,
            .outlineColour = m_outlineColour });
    }
    addGlyphs({});
}

void WorldText::Awake()
{
    // A canvas that the object already has is kept, so a second one is not added.
    if (!GetComponent<Canvas>()) {
        Canvas::AddWorldCanvas(GetObject());
    }
    Text::Awake();
}
