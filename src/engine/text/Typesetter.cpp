/*
 * Sets rich text into a room: it reads the characters, picks a font size, breaks the text into
 * lines and gives each character a pen position. Breaking works in ems, so the room is divided by
 * the font size first and the results are multiplied by it afterwards. Lines are only views into
 * one vector of characters, which must stay in place until the pens are set.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>

namespace Typesetter {
namespace {

constexpr float LINE_HEIGHT = 1.15f;
/// A room that was fitted to a text must hold it in spite of rounding.
constexpr float SLACK = 1.0005f;
constexpr int SHRINK_SEARCH_STEPS = 8;

using Characters = std::span<const ColouredCharacter>;

/// Measures are in ems.
struct Line {
    Characters characters;
    float width = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
    bool fits = true;
};

/// Takes the next line off `rest`, with the blanks or the line feed that end it.
Line TakeLine(Characters& rest, const Font& font, float letterSpacing, float maxWidth)
{
    Line line;
    // Counts what leaves `rest`, including the blanks after the last word. It ends above 0 for a
    // text that is not empty, as a line without a word takes the next one whole; the loop in Break
    // relies on this to end.
    size_t taken = 0;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].character;
        if (character == '\n') {
            taken = i + 1;
            break;
        }
        width += font.GetAdvance(character) + letterSpacing;
        // With advances of 0.5 and a limit of 2, "ab cd" reaches 2.5 at the d, so the line stays
        // "ab", 1 wide, and `rest` starts at the c.
        if (character != ' ' && width > maxWidth && !line.characters.empty()) {
            break;
        }
        const bool endsWord =
            i + 1 == rest.size() || rest[i + 1].character == ' ' || rest[i + 1].character == '\n';
        if (character == ' ' || endsWord) {
            taken = i + 1;
        }
        if (character != ' ' && endsWord) {
            line = { rest.first(i + 1), width };
        }
    }
    rest = rest.subspan(taken);
    return line;
}

Paragraphs Break(Characters text, const Font& font, const TextSetting& setting, float fontSize)
{
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    // A room of 300 at font size 30 is 10 ems, or 10.005 with the slack.
    const auto limitOf = [&](float room) { return room > 0 ? room / fontSize * SLACK : unlimited; };
    const Vec2 limit(limitOf(setting.room.x), limitOf(setting.room.y));

    Paragraphs paragraphs;
    while (!text.empty()) {
        const Line line =
            TakeLine(text, font, setting.letterSpacing, setting.wraps ? limit.x : unlimited);
        paragraphs.size.x = std::max(paragraphs.size.x, line.width);
        paragraphs.size.y += LINE_HEIGHT * (paragraphs.lines.empty() ? 1 : setting.lineSpacing);
        paragraphs.lines.push_back(line);
    }
    paragraphs.fits = paragraphs.size.x <= limit.x && paragraphs.size.y <= limit.y;
    return paragraphs;
}

float ChooseFontSize(Characters text, const Font& font, const TextSetting& setting)
{
    float tooLarge = setting.fontSize;
    float smallEnough = std::min(setting.minFontSize, setting.fontSize);
    if (smallEnough <= 0 || Break(text, font, setting, tooLarge).fits) {
        return setting.fontSize;
    }
    // Each step halves the gap: between 20 and 40, eight steps leave less than 0.08. If no size
    // tried fits, the least one is returned untested, and the Break in Set finds out whether it
    // fits.
    for (int step = 0; step < SHRINK_SEARCH_STEPS; ++step) {
        const float middle = (smallEnough + tooLarge) / 2;
        if (Break(text, font, setting, middle).fits) {
            smallEnough = middle;
        } else {
            tooLarge = middle;
        }
    }
    return smallEnough;
}

} // namespace

TextBlock Set(std::string_view text, const Font& font, const TextSetting& setting)
{
    if (setting.fontSize <= 0) {
        return {};
    }
    std::vector<ColouredCharacter> characters = ReadRichText(text);
    // Done before measuring, so that widths and pens belong to the final characters. A tab that
    // the font lacks becomes a blank, where a line may break.
    for (auto& [character, colour] : characters) {
        if (character != '\n' && !font.Has(character)) {
            character = character < ' ' ? ' ' : '?';
        }
    }
    const float fontSize = ChooseFontSize(characters, font, setting);
    const Paragraphs paragraphs = Break(characters, font, setting, fontSize);
    TextBlock block { {}, paragraphs.size * fontSize, fontSize, paragraphs.fits };

    // Capitals and digits stand in the middle of their line, as a label on a button should.
    const float top = (setting.room.y - block.size.y) * setting.alignment.y + block.size.y;
    // With capitals 0.7 ems high at font size 20, the baseline lies 18.5 below the top of a line
    // of 23, which leaves 4.5 above the capitals and below them.
    Vec2 pen(0, top - (LINE_HEIGHT + font.GetCapitalHeight()) / 2 * fontSize);
    for (const Line& line : paragraphs.lines) {
        pen.x = (setting.room.x - line.width * fontSize) * setting.alignment.x;
        for (const auto& [character, colour] : line.characters) {
            block.characters.push_back({ character, colour, pen });
            pen.x += (font.GetAdvance(character) + setting.letterSpacing) * fontSize;
        }
        pen.y -= LINE_HEIGHT * setting.lineSpacing * fontSize;
    }
    return block;
}

} // namespace Typesetter
