#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Maths.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// The picture of a character as distances to its edge, which stays crisp at any size.
struct GlyphField {
    /// Where it lies from the pen, in ems.
    Rect box;
    Vec2i size;
    /// Rows from the bottom. 128 is the edge; 255 is `Font::FIELD_REACH` inside it.
    std::vector<uint8_t> distances;
};

/// A typeface, from an .otf file. All measures are in ems. Main thread only.
class Font : public Asset {
public:
    /// How far from a glyph's edge its field reaches, which bounds the width of an outline.
    static constexpr float FIELD_REACH = 0.1875f;

    static AssetRef<Font> Load(const std::string& path);
    static AssetRef<Font> Default();

    /// Throws `ContentError` when `bytes` are not a font.
    Font(std::string bytes, const std::string& file);
    ~Font() override;

    float GetCapitalHeight() const { return m_capitalHeight; }
    bool Has(char32_t character) const;
    float GetAdvance(char32_t character) const;
    /// Slow: keep the result.
    GlyphField MakeField(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    float m_capitalHeight = 0;
    mutable std::unordered_map<char32_t, float> m_advances;
};
