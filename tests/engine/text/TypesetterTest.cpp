/*
 * Checks how text becomes placed characters: line breaks at blanks and line feeds, shrinking of
 * the font to fit a room, and decoding of UTF-8 and colour tags. Rooms are measured by typesetting
 * a sample first, so the expectations hold for whatever widths the default font has.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "support/EngineTest.h"

namespace {

using Typesetting = EngineTest;

/// The block's characters, with a bar between lines.
std::string LinesOf(const TextBlock& block)
{
    std::string lines;
    for (size_t i = 0; i < block.characters.size(); ++i) {
        // Pens move upwards with y, so a lower pen than the one before means a new line.
        if (i > 0 && block.characters[i].pen.y < block.characters[i - 1].pen.y) {
            lines += '|';
        }
        lines += static_cast<char>(block.characters[i].character);
    }
    return lines;
}

TEST_F(Typesetting, BreaksLinesAtBlanksAndLineFeeds)
{
    const Font& font = *Font::Default();
    const float width = Typesetter::Set("aa aa", font, {}).size.x;
    // The room is exactly as wide as "aa aa", and its height of 0 sets no limit. A word too long
    // for it stays whole on its own line and is reported as not fitting.
    const std::tuple<const char*, const char*, bool> cases[] {
        { "aa aa", "aa aa", true },
        { "aa aa   aa ", "aa aa|aa", true },
        { "a\na a", "a|a a", true },
        { "a aaaaaaaa a", "a|aaaaaaaa|a", false },
        { "   ", "", true },
    };
    for (const auto& [text, lines, fits] : cases) {
        const TextBlock block = Typesetter::Set(text, font, { .room = { width, 0 } });
        EXPECT_EQ(LinesOf(block), lines);
        EXPECT_EQ(block.fits, fits) << text;
    }
}

TEST_F(Typesetting, ShrinksNoFurtherThanItMustOrMay)
{
    const Font& font = *Font::Default();
    const Vec2 room = Typesetter::Set("Upgrade", font, { .room = {}, .fontSize = 40 }).size;

    // The room was measured at size 40, so the search from 80 down must settle there; with a floor
    // of 60 it stops at 60 and does not fit.
    TextBlock block = Typesetter::Set("Upgrade", font, { room, 80, 20 });
    EXPECT_TRUE(block.fits);
    EXPECT_NEAR(block.fontSize, 40, 0.5f);

    block = Typesetter::Set("Upgrade", font, { room, 80, 60 });
    EXPECT_FALSE(block.fits);
    EXPECT_EQ(block.fontSize, 60);
}

TEST(RichText, DecodesUtf8AndColourTagsAndSurvivesDamage)
{
    const auto characters = ReadRichText("é<color=#FF0000>€</color><b\xE2\x82!\x80");
    std::u32string text;
    for (const ColouredCharacter& each : characters) {
        text += each.character;
    }
    // An unclosed tag stays as text, while the cut-off three-byte sequence and the stray
    // continuation byte become one question mark each.
    ASSERT_EQ(text, U"é€<b?!?");
    EXPECT_EQ(characters[1].colour, (Colour { 1, 0, 0, 1 }));
    EXPECT_EQ(characters[2].colour, Colour());
}

} // namespace
