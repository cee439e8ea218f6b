/*
 * Checks the JSON reader, the writer and the formatting of JSON found inside other text. The
 * reader forgives stray commas and trailing text but refuses malformed values, and reports both
 * through its result and a success flag. The writer's numbers are read back and must match
 * exactly.
 */
#include "core/json/JsonSerializer.h"

#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <random>

namespace VXCore::JsonSerializer {
namespace {

TEST(JsonSerializer, ReadsLenientlyAndKnowsTheWidthOfNumbers)
{
    // The type of a number is compared too: the second and third would fit into 32 bits and still
    // come back as 64. Text after a complete value is ignored, a repeated key keeps its last
    // value, and a number too small for a float becomes 0.
    const std::pair<std::string_view, JsonValue> cases[] {
        { "2147483647", 2147483647 },
        { "-2147483648", int64_t { -2147483648 } },
        { "000000000001", int64_t { 1 } },
        { " 1.5 and more", 1.5f },
        { "1.0E-60", 0.0f },
        { R"({,"a":1 "b":null,"a":2,})", Hashtable { { "a", 2 }, { "b", {} } } },
        { "[1,,true false,]", ArrayList { 1, true, false } },
        { R"("\u00e9\ud83d\ude00\/\q\n")", "é😀/\n" },
    };
    for (const auto& [text, expected] : cases) {
        // Starts as the opposite of what is expected, so a decoder that leaves the flag untouched
        // fails. The refusals below do the same with true.
        bool success = false;
        EXPECT_TRUE(JsonDecode(text, success) == expected && success) << text;
    }
}

TEST(JsonSerializer, RefusesWhatItCannotRead)
{
    // Nesting this deep must end in a refusal and not exhaust the stack.
    const std::string runaway(100'000, '[');
    // Half a surrogate pair is refused in each form: a high one alone, one followed by something
    // else, and a low one alone. 1.0e60 is too large for a float and is refused, unlike the tiny
    // number above.
    const std::string_view cases[] { "", "1e5", ".5", "+5", "-", "1.0e60", "99999999999999999999",
        "True", "[1, 2", R"({"a" 1})", "{", R"("open)", R"("\uZZZZ")", R"("\u12")", R"("\ud83d")",
        R"("\ud83d\u0041")", R"("\ude00")", runaway };
    for (const std::string_view text : cases) {
        bool success = true;
        EXPECT_TRUE(JsonDecode(text, success).IsNull() && !success) << text.substr(0, 20);
    }
}

TEST(JsonSerializer, WritesTheCompactAndThePrettyForm)
{
    // Characters beyond ASCII are written as escapes, those outside the basic plane as a surrogate
    // pair. The stray byte 0xFF isn't valid UTF-8 and becomes the replacement character.
    EXPECT_EQ(JsonEncode(ArrayList { "é😀a/b\"\t\x7f\xff", 1.0f, 0.1f, true, JsonValue() }),
        R"(["\u00e9\ud83d\ude00a/b\"\t\u007f\ufffd", 1, 0.1, true, null])");

    const JsonValue table = JsonDecode(R"({"b":1, "a":{"c":[1,{"d":2}]}})");
    EXPECT_EQ(JsonEncode(table), R"({"a":{"c":[1, {"d":2}]}, "b":1})");
    // In the pretty form an array stays on one line, and so does an object inside it.
    EXPECT_EQ(JsonEncode(table, true),
        "{\n   \"a\": {\n      \"c\": [1, {\"d\":2}]\n   },\n   \"b\": 1\n}");
}

TEST(JsonSerializer, EveryNumberItWritesReadsBack)
{
    std::vector<float> numbers { 1e-5f, 1e20f, 0x1p63f, -0x1p63f, std::numeric_limits<float>::max(),
        std::numeric_limits<float>::denorm_min() };
    // The fixed seed gives the same bit patterns in every run, so a failure can be repeated.
    // Patterns that are infinite or not a number are skipped below.
    std::mt19937 bits(1);
    while (numbers.size() < 5000) {
        numbers.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits())));
    }
    for (const float number : numbers) {
        if (std::isfinite(number)) {
            const std::string text = JsonEncode(number).value();
            ASSERT_EQ(JsonDecode(text).ToNumber(), number) << text;
        }
    }

    LogWatch log;
    // 1e300 is finite as a double but beyond the range of a float, so it is written as null like
    // the other two.
    EXPECT_EQ(JsonEncode(ArrayList { std::nanf(""), HUGE_VAL, 1e300, 7 }), "[null, null, null, 7]");
    EXPECT_TRUE(log.Saw("null in place of nan"));
}

TEST(JsonSerializer, BeautifiesJsonInsideOtherText)
{
    // A string that itself holds JSON is unfolded into an object, and the words around the JSON
    // stay as they are.
    EXPECT_EQ(BeautifyJsonSubstring(R"(sent {"a":"{\"b\":1}"} twice)"),
        "sent {\n   \"a\": {\n      \"b\": 1\n   }\n} twice");
    // The first brace opens nothing readable, so it stays as text and the object inside it is
    // formatted.
    EXPECT_EQ(BeautifyJsonSubstring(R"({x {"a":1}})"), "{x {\n   \"a\": 1\n}}");
    EXPECT_EQ(BeautifyJsonSubstring("} no {"), "} no {");
    EXPECT_EQ(BeautifyJsonSubstring("only }"), "only }");
}

} // namespace
} // namespace VXCore::JsonSerializer
