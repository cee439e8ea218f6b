/*
 * Runs the whole game on the server bank with a small catalogue of its own, and follows purchases,
 * balances, legacy savings and special offers. The fixture writes an edited boot scene and the
 * catalogue before the game starts, so a test that changes either must do so before StartGame().
 * RunOnce() wraps one run of the program; what the game saved in one run is there for the next,
 * which is how restarts are checked.
 */
#include "analytics/crash/FirebaseManager.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/ZindleMarketAccess.h"
#include "economy/legacy/LegacyCacheFile.h"
#include "economy/market/ZindleMarketManager.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "engine/base/Files.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/Screenshot.h"

#include <fmt/core.h>

using VXCore::Zuvadiri;
using Result = VXMarket::ProductManager::PurchaseResult;

namespace {

// Members without the braces around them, so that WriteOffers() can append offers after a comma.
// The odd entries matter: two rarities share the code "rare" and the hat has the second, one cost
// of the hat names no currency, and the gems cost coins in two parts of 60.
constexpr std::string_view GOODS = R"(
    "a": { "objectType": "currency", "code": "coin" },
    "b": { "objectType": "inventory_item", "code": "hat", "clientID": "Hat", "categoryID": "c1", "itemRarityID": "r2" },
    "c": { "objectType": "inventory_item_category", "objectID": "c1", "code": "clothes" },
    "d": { "objectType": "item_rarity", "objectID": "r1", "code": "rare" },
    "e": { "objectType": "item_rarity", "objectID": "r2", "code": "rare" },
    "f": { "objectType": "product_category", "objectID": "p1", "code": "deals" },
    "g": { "objectType": "product", "code": "hat", "clientID": "Hat", "localizedPrice": "100", "showInShop": true,
           "active": true, "order": 3, "category": "p1",
           "costs": [{ "value": 10 }, { "relatedCode": "coin", "value": 100 }],
           "sideEffects": [{ "relatedCode": "hat", "quantity": 1 }] },
    "h": { "objectType": "product", "code": "gems", "localizedPrice": "120", "showInShop": true, "order": 1, "category": "p1",
           "costs": [{ "relatedCode": "coin", "value": 60 }, { "relatedCode": "coin", "value": 60 }],
           "sideEffects": [{ "relatedObjectType": "currency", "relatedCode": "gem", "quantity": 5 }] })";

constexpr std::string_view AT_ONCE =
    R"("triggers": [{ "conditionType": "boot_count", "value": 1 }])";

/// The real program, on the server bank.
class Market : public GameTest {
protected:
    Market()
    {
        std::string boot = Files::Read(Assets::LocateFolder().value() / "Scenes/Boot.json").value();
        // The replacement goes in after the value's own quotes, which lets it add a second member
        // to the same object.
        boot = Strings::Replace(
            boot, "\"LOCAL_BANK\"", "\"SERVER_BANK\", \"gameRewardCurrencyID\": \"coin\"");
        // Kept so that a test can edit the scene further without losing these changes.
        m_boot = Strings::Replace(boot, "\"currencies\": [\"\"]", "\"currencies\": [\"gem\"]");
        WriteAsset("Scenes/Boot.json", m_boot);
        WriteOffers({});
    }

    /// Each is the members of one offer of the hat; the first has the id "0".
    void WriteOffers(const std::vector<std::string>& offers)
    {
        std::string objects(GOODS);
        for (size_t id = 0; id < offers.size(); ++id) {
            // The number serves as both key and objectID. The goods use letters as keys, so the
            // two never clash. Doubled braces come out of the format as single ones.
            objects += fmt::format(
                R"(, "{0}": {{ "objectType": "product_special_offer", "objectID": "{0}", "productCode": "hat", {1} }})",
                id, offers[id]);
        }
        WriteAsset("Configs/zindle_cache.json", "{ \"cacheObjects\": {" + objects + "} }");
    }

    static VXGameCore::BaseBank& Bank() { return *Zuvadiri::GameCore()->Bank().BaseBank(); }
    static VXCore::ZindleMarketAccess& Shop() { return *Zuvadiri::ZindleMarket(); }

    static Result Buy(std::string_view code)
    {
        // Stays NONE if the callback never reports, as for an unknown product. The callback writes
        // to this local, so it has to run before BuyProduct() returns.
        Result outcome = Result::NONE;
        Shop().BuyProduct(
            Shop().GetProductWithCode(code), [&](auto, Result result) { outcome = result; });
        return outcome;
    }

    static std::string ValidOffer()
    {
        // Asks which offer would be shown, without showing it.
        const auto offer = Scenes::FindComponent<VXZindle::ZindleMarketManager>()
                               ->Offers()
                               .FindValidSpecialOfferAtLocation("home");
        return offer ? offer->objectID : "none";
    }

    std::string m_boot;
};

TEST_F(Market, PurchasesAreChargedInFullAndOutlastARestart)
{
    RunOnce([this] {
        StartGame();
        ASSERT_TRUE(StepUntil(VXFirebase::FirebaseEvents::IsInitialized));
        Bank().AddMoney(100);
        // Each part of 60 could be paid from 100 coins, but their sum of 120 can't.
        EXPECT_EQ(Buy("gems"), Result::CANNOT_AFFORD);
        EXPECT_EQ(Buy("unknown"), Result::NONE);
        // Takes exactly the 100 coins; the cost of 10 that names no currency is not charged.
        EXPECT_EQ(Buy("hat"), Result::SUCCESS);
        EXPECT_EQ(Buy("hat"), Result::CANNOT_AFFORD);
        Bank().OverrideMoney(125);
        EXPECT_EQ(Buy("gems"), Result::SUCCESS);
        const std::string crashLog = Files::Read(m_data.Path() / "logs/game.log").value_or("");
        EXPECT_THAT(crashLog, testing::HasSubstr("Purchase initiated for product hat"));
        EXPECT_THAT(crashLog, testing::HasSubstr("Purchase initiated for product gems"));
    });
    RunOnce([this] {
        StartGame();
        // 125 - 120 = 5 coins are left, and the other 5 are the gems that were bought.
        EXPECT_EQ(Bank().FetchCurrentMoney(), 5);
        EXPECT_EQ(Bank().FetchCurrentMoney("gem"), 5);
        EXPECT_TRUE(Shop().HasPurchasedProductWithClientID("Hat"));
        EXPECT_FALSE(Shop().HasPurchasedProduct(Shop().GetProductWithCode("gems")));
    });
}

TEST_F(Market, TheBankAnnouncesEachChangeOfTheLedger)
{
    StartGame();
    Tracked listener;
    std::string heard;
    VXGameCore::GameCoreEvents::MoneyValueChanged.Subscribe(
        &listener, [&](int64_t balance, const std::string& id, int64_t change) {
            heard += fmt::format("{}{}{:+} ", id, balance, change);
        });
    Bank().AddMoney(200);
    EXPECT_FALSE(Bank().Purchase(201));
    EXPECT_TRUE(Bank().Purchase(50));
    Bank().OverrideMoney(500);
    // The refused purchase is silent and the successful one is announced twice. An override first
    // empties the balance, 150 to 0, and then adds the new amount, which is also announced twice.
    EXPECT_EQ(heard, "coin200+200 coin150-50 coin150-50 coin0-150 coin500+500 coin500+500 ");
}

TEST_F(Market, TheCatalogueIsSearchedByItsCodesAndIds)
{
    Boot();
    const auto hat = Shop().GetInventoryItemWithClientID("Hat");
    // A search that stopped at the first rarity coded "rare" would look for r1 and miss the hat.
    EXPECT_THAT(Shop().GetInventoryItemsByRarity("rare"), testing::ElementsAre(hat));
    EXPECT_THAT(Shop().GetInventoryItemsByCategory("c1"), testing::ElementsAre(hat));
    EXPECT_EQ(Shop().GetInventoryItemRarietyWithClientID("Hat")->objectID, "r2");
    // With true, the order members decide: 1 for the gems comes before 3 for the hat. Shop
    // categories go by code, so the id "p1" finds nothing.
    EXPECT_EQ(Shop().GetAllShopProducts("deals", true).at(0)->code, "gems");
    EXPECT_EQ(Shop().GetAllShopProducts("deals", false).at(0)->code, "hat");
    EXPECT_TRUE(Shop().GetAllShopProducts("p1", true).empty());
}

TEST_F(Market, LegacyMoneyIsLiftedOnceAndLegacyItemsAlwaysCount)
{
    m_data.Write("zindle_cache.dat.gz1", LegacyCacheFile(300, 2).Packed());
    // The first run starts with the legacy 300 and spends 100. The second finds 200, so the 300
    // was not added again. The two legacy hats count in both runs: 2 + 1 = 3, then 2 + 2 = 4.
    for (const int expected : { 300, 200 }) {
        RunOnce([&] {
            StartGame();
            EXPECT_EQ(Bank().FetchCurrentMoney(), expected);
            EXPECT_EQ(Buy("hat"), Result::SUCCESS);
            EXPECT_EQ(Shop().GetPlayerInventoryQuantityOfInventoryItem(
                          Shop().GetInventoryItemWithCode("hat")),
                expected == 300 ? 3 : 4);
        });
    }
}

TEST_F(Market, TheFirstOfferThatItsRulesAllowIsShown)
{
    // Offers 1 and 3 hold the same kinds of trigger in opposite order. Only 3, with boot_count
    // first, ever becomes valid, so the first trigger decides. Offer 0 has no trigger and offer 2
    // belongs to another location.
    WriteOffers({
        R"("title": "no triggers")",
        R"("triggers": [{ "conditionType": "weather" }, { "conditionType": "boot_count", "value": 1 }])",
        fmt::format(R"({}, "locations": ["level_complete"])", AT_ONCE),
        R"("triggers": [{ "conditionType": "boot_count", "value": 2 }, { "conditionType": "weather" }])",
        fmt::format(R"({}, "repeatCount": 1, "cooldownTimer": 60000)", AT_ONCE),
    });
    RunOnce([this] {
        StartGame();
        EXPECT_EQ(ValidOffer(), "4");
        EXPECT_TRUE(Vexmoor::TryToShowSpecialOfferAtLocation("home"));
        EXPECT_EQ(ValidOffer(), "none");
        // Just past the cooldown of 60000 milliseconds. A repeatCount of 1 allows one showing
        // more, two in all, so after the second even a further 61 seconds bring nothing.
        LeaveAndReturn(61);
        EXPECT_FALSE(Shop().TryToShowSpecialOfferAtLocation("home", false));
        EXPECT_TRUE(Vexmoor::TryToShowSpecialOfferAtLocation("home"));
        LeaveAndReturn(61);
        EXPECT_EQ(ValidOffer(), "none");
    });
    RunOnce([this] {
        StartGame();
        EXPECT_EQ(ValidOffer(), "3");
        EXPECT_TRUE(Vexmoor::TryToShowSpecialOfferAtLocation("home"));
        EXPECT_EQ(ValidOffer(), "none");
    });
    m_options.isOffline = true;
    WriteOffers({ std::string(AT_ONCE) });
    RunOnce([this] {
        StartGame();
        EXPECT_EQ(ValidOffer(), "none");
    });
}

TEST_F(Market, AnOfferWaitsForItsPictureAndClosesOnceItIsBought)
{
    LoopbackServer pictures;
    // The answer is held back until Release(), which keeps the offer waiting for its picture.
    pictures.On("/hat.png",
        { .body = Files::Read(Assets::LocateFolder().value() / "Sprites/Brand/WindowIcon.png")
                .value(),
            .isHeld = true });
    // Starts from m_boot, so the server bank and its currencies stay in place.
    WriteAsset("Scenes/Boot.json",
        Strings::Replace(m_boot, "https://pictures.example.com/offers/", pictures.Url()));
    WriteOffers({ fmt::format(
        R"({}, "repeatCount": -1, "imageURL": "hat.png", "oldProductCode": "gems", "title": "Special offer",
        "subtitle": "A very fine hat", "body": "Today only, for shopkeepers of taste.",
        "currentPricingDescriptor": "Buy for", "previousPricingDescriptor": "Was")",
        AT_ONCE) });
    StartGame();
    EXPECT_EQ(ValidOffer(), "none");
    pictures.Release();
    ASSERT_TRUE(StepUntilAnswered([] { return Vexmoor::TryToShowSpecialOfferAtLocation("home"); }));
    StepSeconds(1);
    SaveScreenshot("special-offer");
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());

    const auto popUp = Scenes::FindComponent<VXZindle::SpecialOfferPopup>();
    // There is no money yet, so the purchase fails and the pop-up must stay open for another try.
    Finger().Tap("#Buy");
    EXPECT_FALSE(popUp->IsClosing());
    Bank().AddMoney(100);
    Finger().Tap("#Buy");
    EXPECT_TRUE(popUp->IsClosing());
    EXPECT_EQ(ValidOffer(), "none");
}

} // namespace
