/*
 * Pins down the text, number, curve, random and field helpers by feeding them fixed inputs and
 * comparing exact or nearly exact results. Most inputs sit on an edge: a half that must round, a
 * number too large for its type, a direction of no length, a field of the wrong kind. The two
 * small structs at the top exist to be written and overlaid as JSON, and their default values are
 * what a refused overlay has to leave behind.
 */
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "support/EngineTest.h"

namespace shop {

// The values have gaps on purpose of the checks below: 7 lies between two members and has no name,
// so it is written as its digits.
enum class Size { NONE = -1, SMALL, LARGE = 100 };

struct Shelf {
    int slots = 4;
    float height = 1;
    FIELDS(slots, height);
};

// One member of each kind a field may have: a nested struct, a list, an optional text and an enum.
struct Stock {
    Shelf shelf;
    std::vector<int> prices { 1, 2 };
    OptionalText note;
    Size m_size = Size::SMALL;
    FIELDS(shelf, prices, note, m_size);
};

} // namespace shop

namespace {

TEST(Text, WritesValuesAndPatterns)
{
    // Rounding works on the decimal text of a number, not on its binary value: 0.285f is stored as
    // about 0.28499999, yet gives 0.29. Halves go away from zero, so 1234.5 gives 1,235, and a
    // result with only zeros left loses its minus sign.
    const std::pair<std::string, std::string> cases[] {
        { ToText(true), "True" },
        { ToText(0.1f), "0.1" },
        { ToText(-2500.0f), "-2500" },
        { ToText(0.00001), "1E-05" },
        { ToText(1.5e20), "1.5E+20" },
        { ToText(INT64_MIN), "-9223372036854775808" },
        { ToText(NAN), "NaN" },
        { ToText(1234567, "#,##0"), "1,234,567" },
        { ToText(0, "#,##0"), "0" },
        { ToText(999.5, "$#,##0"), "$1,000" },
        { ToText(0.285f, "F2"), "0.29" },
        { ToText(-0.0004, "F3"), "0.000" },
        { ToText(0.05, "F1"), "0.1" },
        { ToText(2.50, "0.##"), "2.5" },
        { ToText(7, "00"), "07" },
        { ToText(1234.5, "N0"), "1,235" },
        { FormatText("{1} {{{0:D3}}} {2}", 5, "x", shop::Size::LARGE), "x {005} LARGE" },
        { EnumName(shop::Size::NONE) + EnumName(static_cast<shop::Size>(7)), "NONE7" },
        { std::string(FullTypeName<shop::Stock>()), "shop::Stock" },
        { std::string(TypeName<shop::Stock>()), "Stock" },
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    // In turn: a lone brace of either kind, an index past the single argument, a negative index,
    // one that is no number, and an unknown format letter.
    for (const char* format : { "{", "}", "{1}", "{-1}", "{x}", "{0:Q}" }) {
        EXPECT_THROW(FormatText(format, 1), FormatError) << format;
    }
}

TEST(Numbers, EveryInputHasADefinedResult)
{
    // Halves go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(Maths::RoundToInt(2.5f), 2);
    EXPECT_EQ(Maths::RoundToInt(3.5f), 4);
    EXPECT_EQ(Maths::Saturate<int>(3e9f), INT32_MAX);
    EXPECT_EQ(Maths::Saturate<int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Maths::Saturate<int>(NAN), 0);
    EXPECT_EQ(Maths::SaturatingAdd(INT64_MAX, 1), INT64_MAX);
    // The true product, 2147483648, is one more than an int can hold.
    EXPECT_EQ(Maths::SaturatingMultiply(INT32_MIN, -1), INT32_MAX);
    // The % operator would give -1 here; the wrapped result stays within 0 to 2.
    EXPECT_EQ(Maths::Wrap(-1, 3), 2);
    EXPECT_EQ(Maths::LookRotation({}), Quat());
    // Looking straight up is the awkward case, since the view direction is then parallel to the
    // usual up vector and their cross product is zero.
    EXPECT_THAT(Maths::LookRotation(Maths::UP) * Maths::FORWARD, IsNear(Maths::UP, 1e-5f));
    // Between opposite directions there are endless shortest turns, so only the turned vector is
    // checked, not the rotation.
    EXPECT_THAT(
        Maths::FromToRotation(Maths::UP, -Maths::UP) * Maths::UP, IsNear(-Maths::UP, 1e-5f));
}

TEST(Numbers, EulerAnglesTurnLeftHandedAboutZThenXThenY)
{
    EXPECT_THAT(Maths::Euler(0, 90, 0) * Maths::FORWARD, IsNear(Maths::RIGHT, 1e-5f));
    EXPECT_THAT(Maths::Euler(90, 0, 0) * Maths::FORWARD, IsNear(-Maths::UP, 1e-5f));
    // Traced: Z turns right to up, X turns up to forward, Y turns forward to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Maths::Euler(90, 90, 90) * Maths::RIGHT, IsNear(Maths::RIGHT, 1e-5f));
    // Angles come back within 0 to 360, so a pitch of 300 is not returned as -60. At a pitch of 90
    // the Y and Z turns share one axis, and the whole turn is given to Y.
    for (const Vec3& angles : { Vec3(10, 200, 350), Vec3(300, 0, 0), Vec3(90, 45, 0) }) {
        EXPECT_THAT(Maths::ToEuler(Maths::Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(Numbers, CurvesRunStraightOrBendAndAreFlatOutside)
{
    Curve straight;
    Curve arc;
    // A row is a time and a value, with a slope as an optional third number.
    ReadFields(straight, Json::Parse("[[0, 0], [1, 4], [3, 0]]"), "");
    ReadFields(arc, Json::Parse("[[0, 0, 4], [1, 0, -4]]"), "");
    EXPECT_FLOAT_EQ(straight.Evaluate(0.25f), 1);
    // Three quarters of the way from 4 at time 1 down to 0 at time 3.
    EXPECT_FLOAT_EQ(straight.Evaluate(2.5f), 1);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
    // Both ends are 0, so the height comes from the slopes alone: 4 / 8 from each side adds up to
    // 1.
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 1);
}

TEST(Chance, RepeatsWithItsSeedAndAWholeRangeExcludesItsTop)
{
    const auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    // With 100 draws from a fixed seed all three values turn up, and the upper bound 2 does not.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({ -1, 0, 1 }));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Fields, AnOverlayKeepsWhatIsNullUnknownOrIllFitting)
{
    const std::string untouched =
        R"({"shelf":{"slots":4,"height":1.0},"prices":[1,2],"note":null,"m_size":0})";
    // One bad item refuses the whole list, 3e10 is too large for an int and 1e300 for a float, and
    // no member of the enum has the value 9.
    for (const char* text :
        { "[]", R"({ "shelf": null, "prices": [3, "x"], "m_size": 9, "other": 1 })",
            R"({ "shelf": { "slots": 3e10, "height": 1e300 }, "note": 5 })" }) {
        shop::Stock stock;
        OverlayFields(stock, Json::Parse(text));
        EXPECT_EQ(WriteFields(stock).Dump(), untouched) << text;
    }
    shop::Stock stock;
    // A nested object changes only the fields it names, so slots stays 4, while an empty list does
    // replace the old one. The key "size" reaches m_size, and the enum is read by name but written
    // as a number.
    OverlayFields(stock,
        Json::Parse(
            R"({ "shelf": { "height": 0.1 }, "prices": [], "note": "", "size": "LARGE" })"));
    EXPECT_EQ(WriteFields(stock).Dump(),
        R"({"shelf":{"slots":4,"height":0.1},"prices":[],"note":"","m_size":100})");
}

TEST(JsonText, RunawayNestingIsRefused)
{
    // A parser that calls itself for each level could exhaust the stack here; it has to throw
    // instead.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

} // namespace
