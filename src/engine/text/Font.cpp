/*
 * Reads glyph measures and distance fields out of a font through FreeType. Measures are loaded
 * unscaled and divided into ems, while fields are rendered at 64 pixels to the em. Both kinds of
 * load overwrite the face's single glyph slot, so results are copied out before the next one.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace {

/// The size at which fields are made.
constexpr int EM_PIXELS = 64;
// 0.1875 of 64 pixels is 12.
constexpr FT_Int REACH_PIXELS = static_cast<FT_Int>(Font::FIELD_REACH * EM_PIXELS);
constexpr std::string_view DEFAULT_FONT = "Fonts/Dosis-ExtraBold";

} // namespace

struct Font::Face {
    /// FreeType reads from these for as long as the face lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Frees the face along with its library, before `bytes` goes. It also runs when the `Font`
    // constructor throws, as `m_face` is complete by then.
    ~Face() { FT_Done_FreeType(library); }

    /// All zero for a glyph that cannot be read.
    FT_Glyph_Metrics Measure(char32_t character) const
    {
        const bool isRead = FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0;
        return isRead ? face->glyph->metrics : FT_Glyph_Metrics {};
    }

    float ToEms(FT_Pos fontUnits) const
    {
        return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
    }
};

AssetRef<Font> Font::Load(const std::string& path)
{
    const std::string file = path + ".otf";
    std::optional<std::string> bytes = Assets::ReadFile(file);
    return bytes ? std::make_shared<Font>(std::move(*bytes), file) : nullptr;
}

AssetRef<Font> Font::Default()
{
    return Assets::Load<Font>(DEFAULT_FONT);
}

Font::Font(std::string bytes, const std::string& file) : m_face(std::make_unique<Face>())
{
    Face& own = *m_face;
    // Moved into place first, because FreeType keeps a pointer to the data and makes no copy.
    own.bytes = std::move(bytes);
    if (FT_Init_FreeType(&own.library) != 0
        || FT_New_Memory_Face(own.library, reinterpret_cast<const FT_Byte*>(own.bytes.data()),
               static_cast<FT_Long>(own.bytes.size()), 0, &own.face)
            != 0
        || FT_Set_Pixel_Sizes(own.face, 0, EM_PIXELS) != 0) {
        throw ContentError(file + ": not a font");
    }
    // "bsdf" is the renderer that works from bitmaps, as `MakeField` does; the one that works from
    // outlines has a setting of its own.
    FT_Property_Set(own.library, "bsdf", "spread", &REACH_PIXELS);
    m_capitalHeight = own.ToEms(own.Measure('H').horiBearingY);
}

// Defined here, where `Face` is a complete type that `unique_ptr` can delete.
Font::~Font() = default;

bool Font::Has(char32_t character) const
{
    return FT_Get_Char_Index(m_face->face, character) != 0;
}

float Font::GetAdvance(char32_t character) const
{
    // One lookup both finds and reserves the entry, so each character is measured once.
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        entry->second = m_face->ToEms(m_face->Measure(character).horiAdvance);
    }
    return entry->second;
}

GlyphField Font::MakeField(char32_t character) const
{
    // A field made from the glyph's bitmap takes a quarter of the time of one made from its curves.
    FT_GlyphSlot glyph = m_face->face->glyph;
    // A glyph without ink, such as a space, has no rows and gives an empty field.
    if (FT_Load_Char(m_face->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0
        || glyph->bitmap.rows == 0 || FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = glyph->bitmap;
    GlyphField field;
    field.size = Vec2i(bitmap.width, bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline. With a left of -8, a top of
    // 52 and a size of 54 by 64, the corner is (-8, -12) and the box runs from (-0.125, -0.1875)
    // to (0.71875, 0.8125).
    const Vec2 corner(glyph->bitmap_left, glyph->bitmap_top - field.size.y);
    field.box = { corner / Vec2(EM_PIXELS), (corner + Vec2(field.size)) / Vec2(EM_PIXELS) };
    // FreeType's first row is the top one, so they are taken in reverse. Rows lie `pitch` bytes
    // apart, which may be more than the width.
    for (ptrdiff_t row = field.size.y - 1; row >= 0; --row) {
        const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + field.size.x);
    }
    return field;
}
