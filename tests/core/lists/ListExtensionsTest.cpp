/*
 * Tests random picks, weighted picks and bounded edits of lists. A random helper is drawn from
 * many times and the set of distinct results is compared as a whole, so a missing element and a
 * forbidden one both fail the test. Where a call has nothing to give or reaches out of range, the
 * tests pin down its fallback result and the error that m_log then holds.
 */
#include "core/lists/ListExtensions.h"

#include "support/EngineTest.h"

#include <set>

using namespace ListExtensions;
using testing::ElementsAre;

namespace {

using Lists = EngineTest;
using Numbers = std::vector<int>;

// With four equally likely outcomes, 300 independent draws miss a given one with a chance of
// 0.75^300, so a failure points to the picker and not to bad luck.
std::set<int> Outcomes(const std::function<int()>& draw)
{
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(draw());
    }
    return seen;
}

TEST_F(Lists, PicksReachEveryAllowedElementAndNoOther)
{
    const Numbers list { 1, 2, 3, 4 };
    EXPECT_THAT(Outcomes([&] { return GetRandom(list); }), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(
        Outcomes([&] { return GetRandomExcluding(list, Numbers { 1, 4 }); }), ElementsAre(2, 3));
    // A plain number excludes an index, not a value: index 1 holds the 2.
    EXPECT_THAT(Outcomes([&] { return GetRandomExcluding(list, 1); }), ElementsAre(1, 3, 4));
    EXPECT_THAT(Outcomes([&] { return GetRandomExcluding(list, [](int n) { return n > 2; }); }),
        ElementsAre(3, 4));
    const auto firstAfterShuffle = [&] {
        Numbers shuffled = list;
        Shuffle(shuffled);
        return shuffled[0];
    };
    EXPECT_THAT(Outcomes(firstAfterShuffle), ElementsAre(1, 2, 3, 4));

    EXPECT_EQ(GetRandom(Numbers()), 0);
    EXPECT_EQ(GetRandomExcluding(list, list), 0);
    // Index 4 is one past the end; the call logs an error and gives the first element.
    EXPECT_EQ(GetRandomExcluding(list, 4), 1);
    EXPECT_EQ(m_log.TakeErrors("excludeIndex is greater"), 1);
}

TEST_F(Lists, AZeroWeightIsPickedOnlyWhenAllAreZero)
{
    const auto pick = [](std::vector<float> weights) {
        return Outcomes([&] { return GetRandomWithWeights(Numbers { 1, 2, 3, 4 }, weights); });
    };
    EXPECT_THAT(pick({ 0, 1, 0, 2 }), ElementsAre(2, 4));
    // With so small a total, every other draw is exactly 0.
    EXPECT_THAT(pick({ 0, std::numeric_limits<float>::denorm_min() }), ElementsAre(2));
    EXPECT_THAT(pick({ 0, 0, 0, 0 }), ElementsAre(1));
}

TEST_F(Lists, EditsMindTheirBounds)
{
    Numbers list { 1, 2, 1 };
    EXPECT_EQ(Pop(list), 1);
    // The list itself grows to 2, 1, 2, 1, which the following edits rely on.
    EXPECT_THAT(Concatenate(list, list), ElementsAre(2, 1, 2, 1));
    // The end 5 exceeds the size 4, so nothing is filled and the Split below still finds 1, 2.
    Fill(list, 7, 2, 5);
    EXPECT_THAT(Split(list, 1, 3), ElementsAre(1, 2));
    Fill(list, 9, 2, 4);
    EXPECT_THAT(list, ElementsAre(2, 1, 9, 9));
    RemoveDuplicates(list);
    EXPECT_THAT(list, ElementsAre(2, 1, 9));
    EXPECT_THAT(Split(list, 0, 4), ElementsAre());
    EXPECT_EQ(m_log.TakeErrors("Start or end out of range of list."), 1);

    const Ref<SceneObject> object = SceneObject::Create("Crate");
    std::vector<Ref<SceneObject>> objects { object, nullptr };
    EXPECT_FALSE(AreAllItemsValid(objects));
    DestroyAllAndClear(objects);
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(m_log.TakeErrors("Item: 1 was null."), 1);
}

} // namespace
