#pragma once

#include "engine/base/Maths.h"

#include <string_view>
#include <vector>

struct ColouredCharacter {
    char32_t character = 0;
    Colour colour;
};

/// The characters of a UTF-8 text, with its `<color=#RRGGBB>` and `</color>` tags applied; a few
/// colours may be named, as in `<color=cyan>`. Anything
/// else in angle brackets is text, and a damaged sequence becomes a question mark.
std::vector<ColouredCharacter> ReadRichText(std::string_view text);
