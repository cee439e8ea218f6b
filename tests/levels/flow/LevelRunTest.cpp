#include "core/facade/Vexmoor.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"
#include "presentation/screens/VipOfferScreen.h"
#include "support/AdViewer.h"
#include "support/Dealer.h"
#include "support/Haggler.h"
#include "support/StageTest.h"

namespace {

constexpr int BUYING = 0;
constexpr int PRICING = 1;
constexpr int SELLING = 2;
constexpr int SHOOTING = 3;

/// A shop of that many racks pays eight times the price of an empty one for the item of a level.
constexpr int RACKS_BOUGHT = 7;

/// The levels in which a VIP offers an item, and in which one asks for an item.
constexpr int VIP_SELLS_LEVEL = 3;
constexpr int VIP_BUYS_LEVEL = 7;

/// One way of playing a level by touch, from its counter onwards.
struct Playing {
    const char* name;
    int level = 0;
    std::string_view ending = DialogueActions::BUY_UNDERRATED;
    bool inspects = false;
    bool writesWrongPriceFirst = false;
    bool offersWrongItemFirst = false;
    /// The answer to the VIP's offer in a VIP level; with none, no VIP comes.
    std::optional<bool> acceptsVip;
    bool buysSkin = false;
    /// The stage in which the player quits halfway and starts the game again.
    std::optional<int> restartsIn;
    /// The game is killed there, where it would otherwise quit.
    bool isKilled = false;
    bool multipliesEarnings = false;
};

class LevelRun : public StageTest, public testing::WithParamInterface<Playing> {
protected:
    LevelRun()
    {
        if (!GetParam().acceptsVip) {
            Tune("vipSettings", Json::Parse(R"({ "vipEveryX": 0 })"));
        }
    }

    /// Plays the stage that the level is in, up to where the run quits when `isQuitting`.
    void PlayStage(bool isQuitting)
    {
        switch (Vexmoor::CurrentStage()) {
        case BUYING:
            Buy(isQuitting);
            break;
        case PRICING:
            Price(isQuitting);
            break;
        case SELLING:
            Sell(isQuitting);
            break;
        default:
            FAIL() << "no stage " << Vexmoor::CurrentStage();
        }
    }

    /// Plays on until the shooting stage or the end of the level, quitting on the way if asked.
    void PlayUntilTheEnd(bool mayQuit)
    {
        const int level = Vexmoor::CurrentLevel();
        while (Vexmoor::CurrentLevel() == level && Vexmoor::CurrentStage() < SHOOTING) {
            const int stage = Vexmoor::CurrentStage();
            const bool isQuitting = mayQuit && GetParam().restartsIn == stage;
            PlayStage(isQuitting);
            if (HasFatalFailure() || isQuitting) {
                return;
            }
            ASSERT_TRUE(StepUntil([&] { return Vexmoor::CurrentStage() != stage; }, 20))
                << "stuck in stage " << stage;
        }
    }

    void AnswerVipIfOffered(int stage) const
    {
        const Playing& run = GetParam();
        const bool isVipStage = run.level == VIP_SELLS_LEVEL ? stage == BUYING : stage == SELLING;
        if (run.acceptsVip && isVipStage && !PersistencyManager::Instance()->VIPCustomerData()) {
            ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "VipCustomerScreen"; }));
            ASSERT_TRUE(*run.acceptsVip ? AcceptVip() : RejectVip());
        }
    }

    void Buy(bool isQuitting) const
    {
        AnswerVipIfOffered(BUYING);
        ASSERT_TRUE(WaitForAnswers());
        if (isQuitting) {
            return;
        }
        if (GetParam().inspects) {
            ASSERT_TRUE(TalkUntil(DialogueActions::INSPECT) && FindFlaw());
        }
        ASSERT_TRUE(TalkUntil(GetParam().ending));
    }

    void Price(bool isQuitting)
    {
        ASSERT_TRUE(StepUntil(Dealer::CanWrite, 15));
        const int value = PersistencyManager::Instance()->CurrentShopItemData()->estimatedValue;
        const std::string fair = ToText(value);
        if (isQuitting) {
            Dealer::WritePrice(fair.substr(0, 1));
            return;
        }
        if (GetParam().writesWrongPriceFirst) {
            const std::string tooHigh = ToText(value * 2);
            Dealer::WritePrice(tooHigh.size() == fair.size() ? tooHigh : ToText(value / 2));
            ASSERT_TRUE(StepUntil([] { return !CanTap("#Done") && CanTap("#Undo"); }));
            StepSeconds(0.5f);
        }
        Dealer::WritePrice(fair);
        TapWhenShown("#Done");
    }

    void Sell(bool isQuitting)
    {
        // A VIP whom the player accepted before a restart comes back without a new offer.
        const bool isResumedWithVip = PersistencyManager::Instance()->VIPCustomerData() != nullptr;
        AnswerVipIfOffered(SELLING);
        if (isResumedWithVip || !PersistencyManager::Instance()->VIPCustomerData()) {
            TapWhenShown("#LetsGo");
        }
        ASSERT_TRUE(StepUntil([] { return CanTap("#Sell"); }));
        if (isQuitting) {
            return;
        }
        if (GetParam().offersWrongItemFirst) {
            Offer(Dealer::FindShelfItem(false));
            ASSERT_TRUE(StepUntil([] { return Dealer::FindShelfItem(false)->IsRejected(); }));
            StepSeconds(3);
        }
        const int money = Bank()->FetchCurrentMoney();
        Offer(Dealer::FindShelfItem(true));
        // An item that has no skins is sold without the skin shop.
        ASSERT_TRUE(StepUntil(
            [] {
                return CurrentScreen() == "ObjectCustomisationScreen"
                    || CurrentScreen() == "LevelCompleteScreen"
                    || Vexmoor::CurrentStage() > SELLING;
            },
            10));
        if (CurrentScreen() == "ObjectCustomisationScreen") {
            StepSeconds(1);
            if (GetParam().buysSkin) {
                const Ref<ProjectObjectCustomisationUiItem> skin = Dealer::FindSkinForSale();
                ASSERT_TRUE(skin);
                const std::string clientId = skin->CustomisationItemData()->clientID;
                const int price = skin->CalculatePrice();
                Bank()->OverrideMoney(money + price);
                Finger().Tap(skin->GetObject());
                StepSeconds(1);
                EXPECT_TRUE(
                    VXGameplay::ObjectCustomisationManager::Instance()->HasEquipped(clientId));
                EXPECT_EQ(Bank()->FetchCurrentMoney(), money);
            }
            TapWhenShown("#Back");
        }
    }

    /// A level ends after a VIP's purchase; any other goes on to its shooting stage.
    void CheckTheEnd() const
    {
        const Playing& run = GetParam();
        const int reward = PersistencyManager::Instance()->RewardPrice();
        if (run.acceptsVip != true || run.level != VIP_BUYS_LEVEL) {
            EXPECT_EQ(Vexmoor::CurrentLevel(), run.level);
            EXPECT_EQ(Vexmoor::CurrentStage(), SHOOTING);
            EXPECT_EQ(reward, m_shopPrice);
            return;
        }
        EXPECT_EQ(Vexmoor::CurrentLevel(), run.level + 1);
        ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "LevelCompleteScreen"; }, 15));
        EXPECT_GT(reward, 0);
        CollectEarnings();
    }

    /// Takes the earnings on the level's last screen, and sees them paid.
    void CollectEarnings() const
    {
        const int before = Bank()->FetchCurrentMoney();
        int promised = PersistencyManager::Instance()->RewardPrice();
        EXPECT_TRUE(WaitForAds());
        EXPECT_TRUE(StepUntil([] { return CanTap("#EarningsNeedle/Collect"); }));
        if (GetParam().multipliesEarnings) {
            Finger().Tap("#EarningsNeedle/Multiply");
            const int reward =
                std::exchange(promised, ParseMoney(TextOf("#EarningsNeedle/Multiply/Label")));
            EXPECT_GE(promised, 2 * reward);
            EXPECT_TRUE(WatchVideo());
        } else {
            Finger().Tap("#EarningsNeedle/Collect");
        }
        EXPECT_TRUE(StepUntil([] { return CurrentScreen() == "ArcadeIdleScreen"; }, 15));
        EXPECT_EQ(Bank()->FetchCurrentMoney() - before, promised);
    }

    /// What the item of a level sells for in the shop that the save holds.
    int m_shopPrice = 0;

private:
    static void Offer(Ref<SellingItemController> item)
    {
        Dealer::SwipeTo(item);
        ASSERT_EQ(Minigame::Current().As<SellingMinigame>()->FocusedItem(), item);
        TapWhenShown("#Sell");
    }

    static int ParseMoney(std::string text)
    {
        std::erase_if(text, [](char character) { return !std::isdigit(character); });
        return Strings::ParseInt(text).value_or(-1);
    }
};

TEST_P(LevelRun, ReachesItsShootingStageOrPaysOut)
{
    const Playing& run = GetParam();
    RunOnce(
        [&] {
            Boot();
            m_shopPrice = SaveShopRacks(RACKS_BOUGHT);
            if (run.acceptsVip == false) {
                // Only an offer that costs a video can be turned down.
                Vexmoor::SetBool(VipOfferScreen::HAS_SEEN_VIP_KEY, true);
            }
            OpenStage(run.level, BUYING);
            PlayUntilTheEnd(true);
            if (!run.restartsIn && !HasFatalFailure()) {
                CheckTheEnd();
            }
        },
        run.isKilled);
    if (run.restartsIn && !HasFatalFailure()) {
        RunOnce([&] {
            OpenGame();
            m_shopPrice = ShopPrice(RACKS_BOUGHT);
            ASSERT_EQ(Vexmoor::CurrentLevel(), run.level);
            ASSERT_EQ(Vexmoor::CurrentStage(), *run.restartsIn);
            if (run.acceptsVip == true) {
                // The VIP was accepted in this stage, or before it in the level.
                EXPECT_TRUE(PersistencyManager::Instance()->VIPCustomerData())
                    << "the VIP whom the player accepted is forgotten";
            }
            PlayUntilTheEnd(false);
            CheckTheEnd();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, LevelRun,
    testing::Values(Playing { .name = "Bargain" },
        Playing { .name = "Rejected", .ending = DialogueActions::REJECT_OVERRATED },
        Playing { .name = "Inspected", .inspects = true },
        Playing { .name = "WrongPrice", .writesWrongPriceFirst = true },
        Playing { .name = "WrongItem", .offersWrongItemFirst = true },
        Playing { .name = "SkinBought", .buysSkin = true },
        Playing { .name = "SellingVipAccepted", .level = VIP_SELLS_LEVEL, .acceptsVip = true },
        Playing { .name = "SellingVipRejected", .level = VIP_SELLS_LEVEL, .acceptsVip = false },
        Playing { .name = "BuyingVipAccepted", .level = VIP_BUYS_LEVEL, .acceptsVip = true },
        Playing { .name = "BuyingVipRejected", .level = VIP_BUYS_LEVEL, .acceptsVip = false },
        Playing { .name = "Needle",
            .level = VIP_BUYS_LEVEL,
            .acceptsVip = true,
            .multipliesEarnings = true },
        Playing { .name = "RestartInBuying", .restartsIn = BUYING },
        Playing { .name = "RestartInPricing", .restartsIn = PRICING },
        Playing { .name = "RestartInSelling", .restartsIn = SELLING },
        Playing { .name = "RestartWithBuyingVip",
            .level = VIP_BUYS_LEVEL,
            .acceptsVip = true,
            .restartsIn = SELLING },
        Playing { .name = "KilledWithBuyingVip",
            .level = VIP_BUYS_LEVEL,
            .acceptsVip = true,
            .restartsIn = SELLING,
            .isKilled = true },
        Playing { .name = "KilledWithSellingVip",
            .level = VIP_SELLS_LEVEL,
            .acceptsVip = true,
            .restartsIn = BUYING,
            .isKilled = true }),
    [](const auto& row) { return row.param.name; });

} // namespace
