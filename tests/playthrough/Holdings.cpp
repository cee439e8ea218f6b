/*
 * Compares a game that has just opened on a save with the values of that save, and gathers a line
 * of text for each difference, so that one run reports them all. The level and the skins are
 * compared first, then the shop's stations and cash, and last the reward. That order matters: the
 * reward check steps the game and taps the collect button, which changes the bank that the shop
 * check compares. Keys missing from the save read as 0 or as an empty text, so an empty save
 * expects a game at its beginning.
 */
#include "playthrough/Holdings.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/vip/VIPController.h"
#include "levels/vip/VIPManager.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/PlayTest.h"
#include "world/areas/PurchaseHandlers.h"
#include "world/stacks/StackableBank.h"
#include "world/stations/PurchasableStation.h"

#include <fmt/core.h>

#include <ranges>
#include <set>

namespace {

constexpr std::string_view BANK_KEY = "BUCKET_GAME_CORE/simple_bank_money_core";
constexpr std::string_view PURCHASED_KEY = "BUCKET_GAMEPLAY/station_purchased";
constexpr std::string_view REWARD_OWED_KEY = "BUCKET_GAMEPLAY/level_reward_owed";
constexpr std::string_view UNLOCKED_SKINS_KEY =
    "BUCKET_GAMEPLAYSUBMODULE/vxgameplay_object_customisation_unlocked_items";
constexpr std::string_view WORN_SKINS_KEY =
    "BUCKET_GAMEPLAYSUBMODULE/vxgameplay_object_customisation_equipped_items";
constexpr std::string_view COLLECT_BUTTON = "#EarningsNeedle/Collect";
constexpr float LONGEST_WAIT_SECONDS = 10;

auto Bank()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
}

/// A saved text without the quotes and escapes of its JSON.
std::string Unquoted(std::string_view text)
{
    std::string plain(text);
    // Every quote and backslash goes, not just the outer ones, so a number saved as "12" becomes
    // 12. That suits ids and numbers; a text that needs these characters would lose them.
    std::erase_if(plain, [](char character) { return character == '"' || character == '\\'; });
    return plain;
}

/// How the store writes a flag that is set.
constexpr std::string_view SET = "1";

bool IsLevelCompleteShown()
{
    return CurrentScreenName() == "LevelCompleteScreen";
}

bool CanTap(std::string_view path)
{
    const Ref<SceneObject> object = Scenes::FindObject(path);
    // An object can exist and still be hidden by an inactive parent or out of the finger's reach,
    // so all three are asked.
    return object && object->IsActiveInHierarchy() && Finger::CanReach(object);
}

} // namespace

int64_t Holdings::SavedNumber(const std::string& key) const
{
    const auto found = m_saved.find(key);
    // A value that is there but is no number also gives 0.
    return found == m_saved.end() ? 0 : Strings::ParseLong(Unquoted(found->second)).value_or(0);
}

std::string Holdings::SavedText(const std::string& key) const
{
    const auto found = m_saved.find(key);
    return found == m_saved.end() ? "" : Unquoted(found->second);
}

std::vector<std::string> Holdings::CheckGameGivesBack() const
{
    std::vector<std::string> faults;
    // A braced list is evaluated from left to right, so the checks run in the order written, with
    // CheckReward last because it changes the cash.
    for (auto found : { CheckLevel(), CheckSkins(), CheckShop(), CheckReward() }) {
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

std::vector<std::string> Holdings::CheckLevel() const
{
    std::vector<std::string> faults;
    const int64_t level = SavedNumber("BUCKET_GAME_CORE/progress_manager_level_index");
    const int64_t stage = SavedNumber("BUCKET_GAME_CORE/progress_manager_stage_index");
    if (Vexmoor::CurrentLevel() != level || Vexmoor::CurrentStage() != stage) {
        faults.push_back(fmt::format("level {}, stage {} was saved, and the game is in {}, {}",
            level, stage, Vexmoor::CurrentLevel(), Vexmoor::CurrentStage()));
    }
    const std::string vip = SavedText("BUCKET_GAMEPLAY/vip_customer");
    // With no VIP in the save there is nothing more to compare.
    if (vip.empty()) {
        return faults;
    }
    const AssetRef<VIPCustomerData> kept = PersistencyManager::Instance()->VIPCustomerData();
    if (!kept || kept->clientID() != vip) {
        faults.push_back(fmt::format("the VIP {} accepted for the level is forgotten", vip));
        // The checks below read the VIP that the game kept, so they cannot go on without the right
        // one.
        return faults;
    }
    // A VIP who buys ends the level at the sale, so that stage must know it plays with the VIP.
    const Ref<VIPController> vips = VIPController::Current();
    const bool isVipSale = std::dynamic_pointer_cast<SellingCustomerData>(kept->customerData)
        && kept->IsValidForCurrentStage();
    // Where the scene has no controller the question does not arise, and a VIP who does not buy in
    // this stage need not be counted.
    if (vips && isVipSale && !vips->WasVIPLevel()) {
        faults.push_back(fmt::format("the selling stage does not count the VIP {}", vip));
    }
    return faults;
}

std::vector<std::string> Holdings::CheckSkins() const
{
    std::vector<std::string> faults;
    // Where the manager does not exist, the skins are left unchecked and no fault is reported.
    if (!VXGameplay::ObjectCustomisationManager::Exist()) {
        return faults;
    }
    const auto skins = VXGameplay::ObjectCustomisationManager::Instance();
    // A save that the game itself rewrote with another skin would pass the check of the saved lists
    // below, so the choices that the player was seen to make are held too.
    std::set<std::string> weapons;
    // Going from the latest choice back, the first skin met of each weapon is the one that must be
    // worn. With a red knife, a blue gun and then a green knife chosen, the green knife and the
    // blue gun are checked and the red knife is passed over.
    for (const std::string& id : m_wornSkins | std::views::reverse) {
        const VXGameplay::CosmeticItem item = skins->FindItem(id);
        // A skin that is unknown or has no category is entered under its own id, so it is still
        // checked instead of being taken for another weapon's.
        if (!weapons.insert(item && item->category ? item->category->clientID : id).second) {
            continue;
        }
        // A skin that is no longer owned is reported once, not also as taken off.
        if (!skins->HasUnlocked(id)) {
            faults.push_back(fmt::format("the skin {} that was bought is no longer owned", id));
        } else if (!skins->HasEquipped(id)) {
            faults.push_back(fmt::format("the skin {} that was chosen is taken off", id));
        }
    }
    for (const auto& [key, value] : m_saved) {
        // The keys are compared by their beginning because a sub-key may follow the declared name.
        const bool isUnlocked = key.starts_with(UNLOCKED_SKINS_KEY);
        const bool isWorn = key.starts_with(WORN_SKINS_KEY);
        if (!isUnlocked && !isWorn) {
            continue;
        }
        for (const std::string_view item :
            SavedListItems(value).value_or(std::set<std::string_view> {})) {
            const std::string id = Unquoted(item);
            if (id.empty()) {
                continue;
            }
            if (isUnlocked && !skins->HasUnlocked(id)) {
                faults.push_back(fmt::format("the skin {} is no longer owned", id));
            }
            if (isWorn && !skins->HasEquipped(id)) {
                faults.push_back(fmt::format("the skin {} was worn and is taken off", id));
            }
        }
    }
    return faults;
}

std::vector<std::string> Holdings::CheckShop() const
{
    std::vector<std::string> faults;
    // Inactive handlers are included, so a station that is hidden at the moment is still compared.
    const auto handlers = Scenes::FindComponents<ArcadeIdlePurchaseHandler>(Inactive::INCLUDE);
    const int64_t savedBank = SavedNumber(std::string(BANK_KEY));
    if (handlers.empty()) {
        // A start in a level loads the shop only on the way back.
        if (Bank()->FetchCurrentMoney() < savedBank) {
            faults.push_back(fmt::format(
                "the bank held {} and holds {}", savedBank, Bank()->FetchCurrentMoney()));
        }
        return faults;
    }
    // Set when a station is bought in the game but not in the save. Cash may have been spent on
    // it, so less cash is then no fault.
    bool isNewPurchase = false;
    for (const Ref<ArcadeIdlePurchaseHandler> handler : handlers) {
        const auto station =
            handler->GetComponentInChildren<VXArcadeIdle::PurchasableStation>(Inactive::INCLUDE);
        // The id follows the key with nothing between them, and only the exact text of a set flag
        // counts as bought.
        const bool wasBought =
            SavedText(fmt::format("{}{}", PURCHASED_KEY, handler->GetPurchaseClientID())) == SET;
        if (wasBought && !station->IsPurchaseCompleted()) {
            faults.push_back(fmt::format("the bought {} is gone", handler->GetObject()->GetPath()));
        }
        isNewPurchase |= !wasBought && station->IsPurchaseCompleted();
    }

    // What lies on the price spots and racks may move to the bank and back, but none is lost
    // unless something was bought with it.
    const auto cash = Assets::Load<VXArcadeIdle::CurrencyData>("Configs/Shop/Cash");
    int64_t saved = savedBank;
    int64_t held = Bank()->FetchCurrentMoney();
    for (const auto stack :
        Scenes::FindComponents<VXArcadeIdle::StackableBank>(Inactive::INCLUDE)) {
        // A stack that is not saved is left out of both sums, as the save has nothing to set
        // against its cash.
        if (stack->IsSaved() && stack->IsCurrencyAccepted(cash)) {
            saved +=
                SavedNumber(fmt::format("{}{}{}", BANK_KEY, stack->ClientId(), cash->currencyID));
            // Both sums take in the same stacks, so moving cash does not matter. A saved bank of
            // 100 and rack of 50 match a bank of 120 and a rack of 30; 140 in all would be a loss.
            held += stack->GetCurrencyAmount(cash);
        }
    }
    if (held < saved && !isNewPurchase) {
        faults.push_back(fmt::format(
            "the bank, price spots and racks held {} in cash, and hold {}", saved, held));
    }
    return faults;
}

std::vector<std::string> Holdings::CheckReward() const
{
    std::vector<std::string> faults;
    const int64_t savedBank = SavedNumber(std::string(BANK_KEY));
    const bool isOwedBySave = SavedText(std::string(REWARD_OWED_KEY)) == SET;
    const int64_t reward = SavedNumber("BUCKET_GAMEPLAY/selling_price_Key");
    // This part judges the save alone, against what was seen before the run ended; the part after
    // it judges what the game offers now.
    if (m_reward) {
        const int64_t gained = savedBank - m_reward->cashBefore;
        // A reward seen to be paid must be in the saved bank to the exact amount: 200 before and
        // 50 paid must give 250.
        if (m_reward->paid && gained != *m_reward->paid) {
            faults.push_back(fmt::format("the reward of {} was paid onto {}, and {} was saved",
                *m_reward->paid, m_reward->cashBefore, savedBank));
        } else if (m_reward->paid && isOwedBySave) {
            // The cash is right here, but with the flag still set the next start would offer the
            // same reward again.
            faults.push_back("the reward that was paid is still owed");
        } else if (isOwedBySave && gained != 0) {
            // Still owed and yet the cash has changed: part of the reward, or something else,
            // reached the bank too early.
            faults.push_back(fmt::format("the cash was {} before the reward, and {} was saved",
                m_reward->cashBefore, savedBank));
        } else if (!m_reward->paid && !isOwedBySave) {
            // It may have been collected in the last instant, before the timeline told of it: then
            // the plain reward or a multiple from the needle was saved.
            const bool wasPaid = reward > 0 ? gained > 0 && gained % reward == 0 : gained == 0;
            // With a reward of 50, a gain of 50 or 150 passes, and 0 or 70 is a fault. A reward of
            // 0 asks for unchanged cash, and is tested first so that nothing is divided by zero.
            if (!wasPaid) {
                faults.push_back(fmt::format("the reward of {} is neither saved as owed nor paid: "
                                             "the cash went from {} to {}",
                    reward, m_reward->cashBefore, savedBank));
            }
        }
    }

    // The save knows of a level that ended in the last instant, before the timeline told of it.
    const bool isShown = StepUntil(IsLevelCompleteShown, isOwedBySave ? LONGEST_WAIT_SECONDS : 1);
    // An owed reward was given up to ten seconds to appear. One that is not owed was given a
    // single second, enough to notice a screen that should stay away.
    if (!isOwedBySave) {
        if (isShown) {
            faults.push_back("a reward that was not owed is offered");
        }
        return faults;
    }
    if (!isShown) {
        faults.push_back(fmt::format("the reward of {} that was owed is not offered", reward));
        return faults;
    }
    // Read before the tap, so that what is measured below is the reward and nothing earlier.
    const int64_t before = Bank()->FetchCurrentMoney();
    // The screen can be up before its button can be reached, so the button gets a wait of its own.
    if (!StepUntil([] { return CanTap(COLLECT_BUTTON); }, LONGEST_WAIT_SECONDS)) {
        faults.push_back("the owed reward cannot be collected");
        return faults;
    }
    Finger().Tap(COLLECT_BUTTON);
    // The outcome of the wait is dropped because the comparison below decides: if no cash came, it
    // reports that 0 was paid. The wait ends at the first change of the bank, so the reward has to
    // arrive in one sum.
    static_cast<void>(
        StepUntil([&] { return Bank()->FetchCurrentMoney() != before; }, LONGEST_WAIT_SECONDS));
    if (Bank()->FetchCurrentMoney() - before != reward) {
        faults.push_back(fmt::format(
            "the owed reward of {} paid {}", reward, Bank()->FetchCurrentMoney() - before));
    }
    return faults;
}
