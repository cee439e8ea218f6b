#include "world/offers/MoneyDrop.h"
#include "support/ShopTest.h"

namespace {

using MoneyDrops = ShopTest;

// VIP customers drop notes as they walk. With nobody to pick them up, the shop would fill with them
// for as long as it stays open; a few dozen lie about at most, and one that is picked up makes room
// for the next.
TEST_F(MoneyDrops, AtMostAFewDozenLieAboutUntilThePlayerPicksOneUp)
{
    KeepCustomersAway();
    OpenShop(0);
    const Ref<MoneyDropManager> drops = MoneyDropManager::Instance();
    const Vec3 spot = Find("Front/Table/Pad")->GetPosition();
    for (int i = 0; i < MoneyDropManager::MOST_LYING_ABOUT + 10; ++i) {
        drops->Drop(spot);
    }
    Step();
    EXPECT_EQ(drops->CountLyingAbout(), MoneyDropManager::MOST_LYING_ABOUT);
    EXPECT_EQ(Scenes::FindComponents<MoneyDrop>().size(), MoneyDropManager::MOST_LYING_ABOUT);

    const int64_t cash = Cash();
    StandOn("Front/Table/Pad", 2);
    EXPECT_GT(Cash(), cash);
    EXPECT_LT(drops->CountLyingAbout(), MoneyDropManager::MOST_LYING_ABOUT);
    drops->Drop(spot);
    EXPECT_EQ(Scenes::FindComponents<MoneyDrop>().size(), drops->CountLyingAbout());
}

} // namespace
