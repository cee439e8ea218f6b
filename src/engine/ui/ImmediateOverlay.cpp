/*
 * Collects labels and buttons in a list and draws them whenever the screen is drawn. Begin empties
 * the list, so it goes before the calls that describe a new set; until then the old items are
 * drawn again each time. Button answers at once from the input of the frame, without waiting for a
 * drawing.
 */
#include "engine/ui/ImmediateOverlay.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/TriangleBatch.h"
#include "engine/scene/Engine.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Atlases.h"

namespace {

constexpr float TEXT_INDENT = 8;
constexpr float OUTLINE_WIDTH = 0.2f;
constexpr Colour INK { 0.17f, 0.2f, 0.31f, 1 };

} // namespace

ImmediateOverlay::ImmediateOverlay() : m_font(Font::Default())
{
    Graphics::DrawingScreen().Subscribe(this, &ImmediateOverlay::Draw);
}

ImmediateOverlay::~ImmediateOverlay()
{
    // The subscription points to this object, so it has to end with it.
    Graphics::DrawingScreen().UnsubscribeAll(this);
}

void ImmediateOverlay::Begin()
{
    m_items.clear();
}

void ImmediateOverlay::Label(Rect area, std::string text, const Style& style)
{
    m_items.push_back({ area, std::move(text), style, false });
}

bool ImmediateOverlay::Button(Rect area, std::string text, const Style& style)
{
    m_items.push_back({ area, std::move(text), style, true });
    // Answers true when the press starts, not on release.
    return Input::WasPressedThisFrame() && FromTop(area).Contains(Input::GetPosition());
}

Rect ImmediateOverlay::FromTop(Rect area)
{
    // Turns an area measured from the top into one measured from the bottom. On a height of 600,
    // 10 to 50 becomes 550 to 590; the two edges swap, so min stays below max.
    const auto height = static_cast<float>(Engine::Get().GetScreenSize().y);
    return { { area.min.x, height - area.max.y }, { area.max.x, height - area.min.y } };
}

void ImmediateOverlay::Draw(TriangleBatch& batch) const
{
    for (const Item& item : m_items) {
        const Rect area = FromTop(item.area);
        // The text of the item before leaves its texture and outline set.
        batch.ResetState();
        if (item.isButton) {
            batch.AddRect(area, item.style.buttonColour);
        }
        const Vec2 alignment = item.isButton ? Vec2(0.5f) : Vec2(0, 0.5f);
        const Vec2 indent(item.isButton ? 0 : TEXT_INDENT, 0);
        // The indent comes off the room on both sides, so a label's text has the same margin left
        // and right.
        const TextBlock block = Typesetter::Set(item.text, *m_font,
            { .room = area.Size() - 2.0f * indent,
                .fontSize = item.style.fontSize,
                .alignment = alignment,
                .wraps = false });
        for (const PlacedCharacter& placed : block.characters) {
            const GlyphAtlas::Glyph& glyph = GlyphAtlas::Find(m_font, placed.character);
            // A glyph without a texture has nothing to draw.
            if (glyph.region.texture) {
                const Vec2 pen = area.min + indent + placed.pen;
                // A dark outline keeps the text legible over any scene.
                batch.SetStyle({ .texture = glyph.region.texture,
                    .isDistanceField = true,
                    .outlineWidth = OUTLINE_WIDTH,
                    .outlineColour = INK });
                // The glyph's box is in units of the font size: 0.5 becomes 10 at size 20.
                batch.AddRect(
                    { pen + glyph.box.min * block.fontSize, pen + glyph.box.max * block.fontSize },
                    placed.colour * item.style.textColour, glyph.region.uv);
            }
        }
    }
}
