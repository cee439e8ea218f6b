/*
 * Plays through purchases in the shop and checks what they leave behind. Standing the player on a
 * spot pays for it over successive steps until the station reports completion, and the checks then
 * read objects, effects, sound and cash. The first test spans two runs: the first buys and writes
 * its balance to a file, the second reopens the game at higher prices and compares. The other
 * tests use one run each, for the wait after the last coin and for input during the reveal.
 */
#include "core/audio/AudioChannel.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "support/ShopTest.h"
#include "support/TemporaryFolder.h"
#include "world/stations/PurchasableStation.h"

#include <fstream>

using namespace VXArcadeIdle;

namespace {

// Buying racks, machines and areas in the shipped shop, and what a restart keeps of them.
class Purchases : public ShopTest {
protected:
    // Has to cover the rack, the gate and the vending machine together, as the first test buys all
    // three in one run.
    static constexpr int64_t CASH = 5000;

    void SetUp() override { KeepCustomersAway(); }

    static Ref<PurchasableStation> Spot(std::string_view path)
    {
        // A bought station's offer is switched off, so a search of active objects alone would miss
        // the spot after a restart.
        return Find(path)->GetComponentInChildren<PurchasableStation>(Inactive::INCLUDE);
    }

    static bool IsPlaying(std::string_view effect)
    {
        return Find(effect)->GetComponent<ParticleSystem>()->IsPlaying();
    }

    /// Stands on the spot until it is bought, and answers whether its celebration played.
    static bool Buy(std::string_view spotPath, std::string_view effect)
    {
        const Ref<PurchasableStation> spot = Spot(spotPath);
        Find("Player")->SetPosition(Find(spotPath)->GetPosition());
        bool hasCelebrated = false;
        EXPECT_TRUE(StepUntil([&] {
            // Sampled on every step, so a burst that ends before the purchase completes still
            // counts.
            hasCelebrated |= IsPlaying(effect);
            return spot->IsPurchaseCompleted();
        })) << spotPath;
        // One more step catches a celebration that starts only after completion.
        Step();
        return hasCelebrated || IsPlaying(effect);
    }

    /// Off every station, so that nothing is in the air.
    static void StepAside()
    {
        StandOn("Front/Till/Pad", 3);
        FinishTransition();
    }

    // A member, so that both runs of a test see the same folder.
    TemporaryFolder m_kept;
};

TEST_F(Purchases, BoughtStationsStayBoughtWithoutTheirCelebrationWhenPricesRise)
{
    RunOnce([&] {
        OpenShop(CASH);
        EXPECT_TRUE(Buy("Front/Rack1/Offer/Spot", "Front/Rack1/Puff"));
        EXPECT_TRUE(Buy("Armoury/Gate/Spot", "Armoury/Gate/Confetti"));
        StepSeconds(6); // The upgrade shop's reveal.
        // The machines' upgrades are offered beside a machine that is there.
        EXPECT_FALSE(Find("Armoury/Vending1/Bought/UpgradeDesk")->IsActiveInHierarchy());
        EXPECT_TRUE(Buy("Armoury/Vending1/Offer/Spot", "Armoury/Vending1/Puff"));
        EXPECT_TRUE(Find("Armoury/Vending1/Bought/UpgradeDesk")->IsActiveInHierarchy());
        StepAside();
        // Written after stepping aside, when no payment is still under way to change the balance.
        std::ofstream(m_kept.Path() / "cash") << Cash();
    });
    RunOnce([&] {
        // Prices rise before the game opens. If ownership were judged by money paid against the
        // price, 60 out of 600 would put the rack back on sale.
        Retune(R"("rackPrices": \[60\])", R"("rackPrices": [600])");
        Retune(R"("vendingMachinePrices": \[450\])", R"("vendingMachinePrices": [4500])");
        OpenGame();
        Step();
        for (const char* station : { "Front/Rack1", "Armoury/Vending1" }) {
            const std::string path(station);
            EXPECT_TRUE(Spot(path + "/Offer/Spot")->IsPurchaseCompleted()) << station;
            EXPECT_FALSE(Find(path + "/Offer")->IsActive()) << station << " is for sale again";
            EXPECT_FALSE(IsPlaying(path + "/Puff")) << station;
        }
        EXPECT_TRUE(Find("Front/Rack1/Rack")->IsActive());
        EXPECT_TRUE(Find("Armoury/Vending1/Bought")->IsActive());
        EXPECT_FALSE(IsPlaying("Armoury/Gate/Confetti"));
        const auto audio = VXCore::Zuvadiri::Audio();
        EXPECT_NE(audio->GetChannel(ProjectAudioChannels::SPECIAL_FX)->GetAudioSource()->GetClip(),
            audio->AudioSoundList().arcadeIdleNewAreaUnlocked.audioClip)
            << "the area's fanfare again";
        StepSeconds(2);
        // Stays at -1 if the file can't be read, so the comparison fails instead of passing by
        // chance.
        int64_t cashLeft = -1;
        std::ifstream(m_kept.Path() / "cash") >> cashLeft;
        EXPECT_EQ(Cash(), cashLeft);
    });
}

TEST_F(Purchases, TheLastCoinWaitsItsTurnAndSteppingOffThenStillBuys)
{
    RunOnce([&] {
        OpenShop(CASH);
        const Ref<PurchasableStation> spot = Spot("Front/Rack1/Offer/Spot");
        const int64_t price = spot->GetStationCosts().front().requiredAmount;
        Find("Player")->SetPosition(Find("Front/Rack1/Offer/Spot")->GetPosition());
        ASSERT_TRUE(StepUntil(
            [&] { return spot->GetPurchaseProgressForCurrency(Goods("Cash")) == price; }));
        EXPECT_FALSE(spot->IsPurchaseCompleted()) << "bought before the last coin's wait";

        // Off the spot during that wait: still bought, and paid once.
        Find("Player")->SetPosition(Find("Front/Till/Pad")->GetPosition());
        StepSeconds(1);
        EXPECT_TRUE(spot->IsPurchaseCompleted());
        EXPECT_TRUE(Find("Front/Rack1/Rack")->IsActive());
        // At a price of 60 this is 4940; paying twice would leave 4880.
        EXPECT_EQ(Cash(), CASH - price);
    });
}

TEST_F(Purchases, ATouchDuringTheUpgradeShopRevealLeavesThePlayerWhereItIs)
{
    RunOnce([&] {
        OpenShop(CASH);
        Buy("Armoury/Gate/Spot", "Armoury/Gate/Confetti");
        StepSeconds(0.5f);
        EXPECT_LT(WalkByDrag(1.5f), 0.1f);
        // Once the show is over, the same drag walks.
        StepSeconds(5);
        // Shows that the reveal held the player earlier, not a drag that never moves anyone.
        EXPECT_GT(WalkByDrag(1), 1.0f);
    });
}

} // namespace
