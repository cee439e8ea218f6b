/*
 * Tests the numeric, angle, vector and colour helpers with tables of actual and expected values.
 * Floats are compared within a tolerance, and the rows lean towards edges such as empty ranges,
 * wrap-around and ties.
 */
#include "core/maths/MathHelper.h"

#include "support/EngineTest.h"

using namespace MathHelper;

namespace {

TEST(MathHelpers, MapRangesAndKeepAnglesWithinATurn)
{
    // In row one, 15 lies 1.5 times along 0 to 10, giving 100 + 1.5 * 100 = 250. The empty source
    // range 5 to 5 gives the target's start, 7. For -1e-7, adding 360 rounds to 360 in a float,
    // which must still become 0. ClampAngle treats 300 as -60, limits it to -20 and returns 340.
    const std::pair<float, float> cases[] = {
        { MapFloatUnclamped(15, 0, 10, 100, 200), 250 },
        { MapFloatClamped(15, 0, 10, 100, 200), 200 },
        { Remap(3, 5, 5, 7, 9), 7 },
        { KeyInterpolate(-1, 0, 4, 10, 2), 10 },
        { KeyInterpolate(1, 0, 4, 10, 2), 8 },
        { NormalizeAngle(-30), 330 },
        { NormalizeAngle(720), 0 },
        { NormalizeAngle(-1e-7f), 0 },
        { ClampAngle(350, -20, 20), 350 },
        { ClampAngle(300, -20, 20), 340 },
        { ClampAngle(90, -20, 20), 20 },
        { AngleBetween({ 1, 1 }, { 0, 0 }), -135 },
        { AngleBetween({ 1, 1 }, { 1, 1 }), 0 },
        { Maths::ToEuler(RoundRotation2D(Maths::Euler(0, 0, 45), 90)).z, 90 },
        { Maths::ToEuler(RoundRotation2D(Maths::Euler(0, 0, 134), 90)).z, 90 },
    };
    for (int row = 0; const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-3f) << "row " << row++;
    }
    EXPECT_EQ(LongPower(2, 63), INT64_MIN);
}

TEST(MathHelpers, TurnAndLimitVectors)
{
    // RotateDirectionByAngle takes degrees, RotateByAngle radians. UP and RIGHT are equally near
    // in the last row, and the earlier one wins.
    const std::pair<Vec3, Vec3> cases[] = {
        { LimitMagnitude({ 3, 4, 0 }, 1), { 0.6f, 0.8f, 0 } },
        { LimitMagnitude({ 3, 4, 0 }, 6), { 3, 4, 0 } },
        { DirectionTo(Vec3(1), Vec3(1)), {} },
        { RotateDirectionByAngle(Maths::RIGHT, 90), Maths::UP },
        { RotateByAngle({ 5, 5, 0 }, Maths::PI / 2), Maths::FORWARD },
        { LookAt2D({}, Maths::RIGHT) * Maths::UP, -Maths::RIGHT },
        { GetClosest({}, std::vector<Vec3> { { 2, 0, 0 }, Maths::UP, Maths::RIGHT }), Maths::UP },
    };
    for (int row = 0; const auto& [actual, expected] : cases) {
        EXPECT_THAT(actual, IsNear(expected, 1e-5f)) << "row " << row++;
    }
}

TEST(MathHelpers, ReadAndCompareColours)
{
    // Three digits are doubled, f80 to FF8800, and a missing alpha becomes FF.
    EXPECT_EQ(ColorToHex(HexToColor("f80")), "FF8800FF");
    EXPECT_EQ(ColorToHex(HexToColor("2FB5AE80")), "2FB5AE80");
    EXPECT_EQ(HexToColor("teal"), Colour());
    // A difference equal to the tolerance already counts as unequal.
    EXPECT_FALSE(AreColoursEqual({ 0, 0, 0, 1 }, { 0, 0, 0, 0.75f }, 0.25f));
    EXPECT_TRUE(AreColoursEqual({ 0, 0, 0, 1 }, { 0.01f, 0, 0, 1 }));
}

} // namespace
