#include "levels/names/RandomAINameManager.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using RandomAINames = EngineTest;

TEST_F(RandomAINames, NamesComeInTurnAndTheRestrictedOnesAreLatin)
{
    const std::string first = RandomAINameManager::GetRandomName();
    const std::string second = RandomAINameManager::GetRandomName();
    EXPECT_EQ(first, "Amara");
    EXPECT_EQ(second, "Bastian");
    // The cursor is shared, and wraps when it is past the end of the list it reads.
    for (int i = 0; i < 400; ++i) {
        const std::string name = RandomAINameManager::GetRandomNameRestricted();
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::ranges::all_of(name, [](unsigned char c) {
            return std::isalnum(c) || c == '.';
        })) << name;
    }
}

/// Whether the name is written in Chinese characters, Japanese kana or Korean hangul.
bool IsEastAsian(const std::string& name)
{
    // Their UTF-8 lead bytes, from U+3040 to U+9FFF and from U+AC00 to U+D7AF.
    const auto lead = static_cast<unsigned char>(name.front());
    return (lead == 0xE3 && static_cast<unsigned char>(name[1]) >= 0x81)
        || (lead >= 0xE4 && lead <= 0xED);
}

TEST_F(RandomAINames, TheListsHoldManyNamesWithAFewRepeats)
{
    std::vector<std::string> main;
    for (int i = 0; i < 455; ++i) {
        main.push_back(RandomAINameManager::GetRandomName());
    }
    EXPECT_EQ(RandomAINameManager::GetRandomName(), main.front()) << "the list has 455 entries";
    const std::set<std::string> distinct(main.begin(), main.end());
    EXPECT_EQ(distinct.size(), 386U);
    EXPECT_EQ(std::ranges::count_if(main, IsEastAsian), 82);

    // The cursor, at 1 now, wraps at the restricted list's own end and comes round to 1 again.
    std::vector<std::string> restricted;
    for (int i = 0; i < 271; ++i) {
        restricted.push_back(RandomAINameManager::GetRandomNameRestricted());
    }
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), restricted.front());
    const std::set<std::string> distinctRestricted(restricted.begin(), restricted.end());
    EXPECT_EQ(distinctRestricted.size(), 270U);
    std::vector<std::string> shared;
    std::ranges::set_intersection(distinct, distinctRestricted, std::back_inserter(shared));
    EXPECT_EQ(shared.size(), 171U);
}

TEST_F(RandomAINames, TheSameSeedGivesTheSameOrder)
{
    const std::vector<std::string> names { "Ada", "Ben", "Cleo", "Dev", "Emi", "Finn", "Gus",
        "Hal" };
    const auto shuffled = [&](int seed) {
        RandomAINameManager::ClearNonRestriced();
        RandomAINameManager::AddNames(names, false);
        RandomAINameManager::ShuffleList(seed);
        std::vector<std::string> order;
        for (size_t i = 0; i < names.size(); ++i) {
            order.push_back(RandomAINameManager::GetRandomName());
        }
        return order;
    };
    const auto once = shuffled(7);
    EXPECT_EQ(shuffled(7), once);
    EXPECT_THAT(once, testing::UnorderedElementsAreArray(names));
    EXPECT_NE(shuffled(0), once) << "no seed goes on from the generator's state";

    RandomAINameManager::ClearNonRestriced();
    EXPECT_EQ(RandomAINameManager::GetRandomName(), "");
}

} // namespace
