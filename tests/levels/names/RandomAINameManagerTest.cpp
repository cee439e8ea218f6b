#include "levels/names/RandomAINameManager.h"
#include "support/EngineTest.h"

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
