#pragma once

#include "engine/base/Maths.h"

#include <string_view>
#include <vector>

class Font;

struct TextSetting {
    /// A side of 0 sets no limit.
    Vec2 room;
    float fontSize = 1;
    /// Above 0, the text shrinks as far as this in order to fit.
    float minFontSize = 0;
    /// From (0, 0) for the bottom left to (1, 1).
    Vec2 alignment { 0.5f };
    bool wraps = true;
    float lineSpacing = 1;
    /// Added to the advance of each character, in ems.
    float letterSpacing = 0;
};

struct PlacedCharacter {
    char32_t character = 0;
    Colour colour;
    /// On the baseline, from the room's bottom left.
    Vec2 pen;
};

struct TextBlock {
    std::vector<PlacedCharacter> characters;
    Vec2 size;
    float fontSize = 0;
    bool fits = true;
};

namespace Typesetter {

/// Breaks rich text into lines and places its characters. Lines break at blanks only, so a word
/// that is wider than the room does not fit.
TextBlock Set(std::string_view text, const Font& font, const TextSetting& setting);

} // namespace Typesetter
