/*
 * Turns UTF-8 text with colour tags into a flat list of characters with their colours. The helpers
 * share one view of the text and cut what they have read off its front, so the main loop ends when
 * it is empty. Open colours lie on a stack, whose last one colours the next character.
 */
#include "engine/text/RichText.h"

#include <bit>

namespace {

constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";

/// The names that a tag may give in place of "#RRGGBB".
constexpr std::pair<std::string_view, std::string_view> NAMED_COLOURS[] {
    { "black", "#000000" },
    { "blue", "#0000FF" },
    { "cyan", "#00FFFF" },
    { "green", "#008000" },
    { "grey", "#808080" },
    { "lime", "#00FF00" },
    { "magenta", "#FF00FF" },
    { "orange", "#FFA500" },
    { "red", "#FF0000" },
    { "white", "#FFFFFF" },
    { "yellow", "#FFFF00" },
};

std::optional<Colour> ReadColour(std::string_view value)
{
    for (const auto& [name, hex] : NAMED_COLOURS) {
        if (value == name) {
            return Colour::FromHex(hex);
        }
    }
    return Colour::FromHex(value);
}

// The lead byte gives the highest bits: 0xC3 0xA9 becomes 3 << 6 | 0x29, which is 0xE9. The text
// must not be empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return '?';
    }
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) {
            // The byte that does not belong stays in the text and is read afresh as the next
            // character.
            return '?';
        }
        character = character << 6 | (static_cast<uint8_t>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

// Leaves the text as it was unless the whole tag can be read, so that the caller then takes its
// '<' as a character.
std::optional<Colour> TakeOpeningTag(std::string_view& text)
{
    const size_t end = text.starts_with(OPENING) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return {};
    }
    const auto colour = ReadColour(text.substr(OPENING.size(), end - OPENING.size()));
    if (colour) {
        text.remove_prefix(end + 1);
    }
    return colour;
}

} // namespace

std::vector<ColouredCharacter> ReadRichText(std::string_view text)
{
    std::vector<ColouredCharacter> characters;
    characters.reserve(text.size());
    std::vector<Colour> colours;
    while (!text.empty()) {
        if (const std::optional<Colour> colour = TakeOpeningTag(text)) {
            colours.push_back(*colour);
        } else if (!colours.empty() && text.starts_with(CLOSING)) {
            colours.pop_back();
            text.remove_prefix(CLOSING.size());
        } else {
            characters.push_back(
                { TakeCharacter(text), colours.empty() ? Colour() : colours.back() });
        }
    }
    return characters;
}
