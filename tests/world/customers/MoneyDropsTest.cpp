#include "support/ShopTest.h"
#include "world/customers/CustomerGenerator.h"
#include "world/offers/MoneyDrop.h"

#include <set>

namespace {

// What VIPs let fall as they walk to the racks, from the street in.
class MoneyDrops : public ShopTest {
protected:
    void SetUp() override { KeepCustomersAway(); }
};

TEST_F(MoneyDrops, AVipFromTheStreetDropsMoneyOnlyWhereThePlayerCanWalk)
{
    OpenShop(0);
    // A pooled drop comes back elsewhere, so drops are told apart by where they lie.
    std::set<std::pair<float, float>> drops;
    for (int vip = 0; vip < 6; ++vip) {
        CustomerGenerator::Instance()->GenerateQueueCustomer(true);
        for (int second = 0; second < 12; ++second) {
            StepSeconds(1);
            for (const Ref<MoneyDrop> drop : Scenes::FindComponents<MoneyDrop>()) {
                // Inside the walls, and short of what keeps the player from the door.
                const Vec3 at = drop->GetObject()->GetPosition();
                if (drops.emplace(at.x, at.z).second) {
                    EXPECT_TRUE(at.x > -6 && at.x < 18 && at.z > 0.4f && at.z < 28)
                        << "a drop lies at " << at.x << ", " << at.z;
                }
            }
        }
    }
    EXPECT_GT(drops.size(), 3U);
    // One of them, walked over, pays.
    const auto lying = Scenes::FindComponents<MoneyDrop>();
    ASSERT_FALSE(lying.empty());
    Find("Player")->SetPosition(lying.front()->GetObject()->GetPosition());
    StepSeconds(0.5f);
    EXPECT_GT(Cash(), 0);
}

// With nobody to pick them up, the shop would fill with notes for as long as it stays open; a few
// dozen lie about at most, and one that is picked up makes room for the next.
TEST_F(MoneyDrops, AtMostAFewDozenLieAboutUntilThePlayerPicksOneUp)
{
    OpenShop(0);
    const Ref<MoneyDropManager> drops = MoneyDropManager::Instance();
    const Vec3 spot = Find("Front/Table/Pad")->GetPosition();
    for (int i = 0; i < MoneyDropManager::MOST_LYING_ABOUT + 10; ++i) {
        drops->Drop(spot);
    }
    Step();
    EXPECT_EQ(drops->CountLyingAbout(), MoneyDropManager::MOST_LYING_ABOUT);
    EXPECT_EQ(Scenes::FindComponents<MoneyDrop>().size(), MoneyDropManager::MOST_LYING_ABOUT);

    StandOn("Front/Table/Pad", 2);
    EXPECT_GT(Cash(), 0);
    EXPECT_LT(drops->CountLyingAbout(), MoneyDropManager::MOST_LYING_ABOUT);
    drops->Drop(spot);
    EXPECT_EQ(Scenes::FindComponents<MoneyDrop>().size(), drops->CountLyingAbout());
}

} // namespace
