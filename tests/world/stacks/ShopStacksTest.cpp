#include "support/ShopTest.h"
#include "world/economy/EconomyManager.h"
#include "world/stations/PurchasableStation.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

using namespace VXArcadeIdle;

namespace {

/// What every bank of the shipped shop holds, and the cash, by save key.
using Holdings = std::map<std::string, int64_t>;

// The goods and the money of the shipped shop as the player moves them about, and what a restart
// brings back of them. Customers are kept away: what they carry is theirs and is not kept.
class ShopStacks : public ShopTest {
protected:
    static constexpr int64_t CASH = 5000;

    void SetUp() override { KeepCustomersAway(); }

    static Holdings Count()
    {
        Holdings held { { "cash", Cash() }, { "gun price", GunPrice() } };
        for (const Ref<StackableBank>& bank :
            Scenes::FindObject("Shop")->GetComponentsInChildren<StackableBank>(Inactive::INCLUDE)) {
            int64_t shown = 0;
            bool isShownOneForOne = true;
            for (const char* name : { "Gun", "Ammo", "Cash", "VipGun" }) {
                if (const Currency goods = Goods(name); bank->IsCurrencyAccepted(goods)) {
                    const int64_t amount = bank->GetCurrencyAmount(goods);
                    EXPECT_TRUE(held.emplace(bank->GetBankKey(goods), amount).second)
                        << "two banks save under " << bank->GetBankKey(goods);
                    // Goods are shown one for one; notes each stand for several units.
                    if (bank->IsCurrencyStacked(goods)) {
                        isShownOneForOne &= name != std::string_view("Cash");
                        shown += amount;
                    }
                }
            }
            if (isShownOneForOne) {
                const int limit = bank->GetStackLimit();
                EXPECT_EQ(
                    bank->GetNumStacked(), limit < 0 ? shown : std::min<int64_t>(shown, limit))
                    << bank->GetObject()->GetPath();
            }
        }
        return held;
    }

    static int64_t GunPrice() { return EconomyManager::Instance()->GetWeaponPriceForLevel(); }

    void Keep(const Holdings& held) const
    {
        std::ofstream file(m_kept.Path() / "held");
        for (const auto& [key, amount] : held) {
            file << key << '\n' << amount << '\n';
        }
    }

    Holdings Kept() const
    {
        Holdings held;
        std::ifstream file(m_kept.Path() / "held");
        for (std::string key, amount; std::getline(file, key) && std::getline(file, amount);) {
            held[key] = std::stoll(amount);
        }
        return held;
    }

    TemporaryFolder m_kept;
};

TEST_F(ShopStacks, GoodsAndMoneyMoveWholeAndARestartBringsBackEveryStack)
{
    RunOnce([&] {
        OpenShop(CASH);
        const Currency gun = Goods("Gun");
        const Ref<StackableBank> arms = BankOf("Player");
        const Ref<StackableBank> rack = BankOf("Front/FirstRack");
        rack->WipeBankData();

        StandOn("Front/Table/Pad", 10);
        const int64_t carried = arms->GetCurrencyAmount(gun);
        ASSERT_GT(carried, 0);
        StandOn("Front/FirstRack/Pad", 4);
        EXPECT_EQ(rack->GetCurrencyAmount(gun), std::min<int64_t>(carried, rack->GetStackLimit()));
        EXPECT_EQ(rack->GetCurrencyAmount(gun) + arms->GetCurrencyAmount(gun), carried);
        Count(); // Every stack shows what it holds.

        // Paying for the next rack: what leaves the cash lies on the spot, until it is bought.
        const Ref<PurchasableStation> spot =
            Find("Front/Rack1/Offer/Spot")->GetComponentInChildren<PurchasableStation>();
        const int64_t price = spot->GetStationCosts().front().requiredAmount;
        ASSERT_LT(price, CASH);
        StandOn("Front/Rack1/Offer/Spot", 1);
        EXPECT_EQ(Cash() + spot->GetStackableBank()->GetCurrencyAmount(Goods("Cash")), CASH);
        ASSERT_TRUE(StepUntil([&] { return spot->IsPurchaseCompleted(); }));
        StepSeconds(2);
        EXPECT_EQ(Cash(), CASH - price);
        // Off every station, with nothing in the air.
        StandOn("Front/Till/Pad", 3);
        Keep(Count());
    });
    RunOnce([&] {
        OpenGame();
        StepSeconds(2);
        EXPECT_EQ(Count(), Kept());
        EXPECT_GT(BankOf("Front/Rack1/Rack")->GetCurrencyAmount(Goods("Gun")), 0)
            << "stocked once bought";
    });
}

} // namespace
