/*
 * Carries the balances of the legacy cache into the game's bank. The first Start that finds a
 * cache raises each currency to its legacy amount, sets the mark and saves. Later starts see the
 * mark and only look for coins left under a code that the bank does not list. Both paths ask
 * GameCurrency for the id to book under.
 */
#include "economy/bank/BankDataMigrator.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "economy/bank/BankManager.h"
#include "economy/legacy/ServerCacheUtils.h"
#include "framework/bank/BaseBank.h"
#include "platform/phone/PreferenceStore.h"
#include "settings/catalogue/Currency.h"

#include <fmt/core.h>

namespace VXZindle {
namespace {

using VXGameCore::BaseBank;

/// The bank's id for a currency of the legacy cache.
std::string GameCurrency(const BaseBank& bank, const std::string& code)
{
    const std::vector<std::string> listed = bank.GetGameCurrenciesZindle();
    const bool isListed =
        code == bank.GetGameRewardCurrencyID() || std::ranges::find(listed, code) != listed.end();
    // Coins that the bank does not list become the empty id, which the bank reads as its default
    // currency. Any other code passes unchanged, listed or not.
    return code == Currencies::CURRENCY_COINS && !isListed ? std::string() : code;
}

/// Answers whether there were any.
bool MoveStrandedCoins(BaseBank& bank)
{
    const std::string coins = Currencies::CURRENCY_COINS;
    // 0 when the bank does list the coins, since moving them onto themselves would end by wiping
    // them.
    const int64_t stranded = GameCurrency(bank, coins) == coins ? 0 : bank.FetchCurrentMoney(coins);
    if (stranded <= 0) {
        return false;
    }
    bank.AddMoney(stranded, "legacy_bank", "collect", GameCurrency(bank, coins));
    bank.OverrideMoney(0, coins);
    Debugger::Log(fmt::format("Moved {} legacy coins into the game's money", stranded),
        SharedSystems::MARKET);
    return true;
}

} // namespace

void BankDataMigrator::Start()
{
    platform::PreferenceStore& store = platform::Get().Preferences();
    const auto bank = VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    if (store.HasKey(MIGRATED_KEY)) {
        if (MoveStrandedCoins(*bank)) {
            Vexmoor::Save();
        }
        return;
    }
    const auto legacy = ServerCacheUtils::GetFromCache<VXServer::Bank>("bank");
    if (!legacy) {
        // Without a cache the mark stays unset, so a later start tries again.
        return;
    }
    for (const auto& [code, amount] : legacy->balances) {
        const std::string currency = GameCurrency(*bank, code);
        // The higher amount holds, not the sum: 30 against a legacy 100 becomes 100, while 150
        // stays.
        if (bank->FetchCurrentMoney(currency) < amount) {
            bank->OverrideMoney(amount, currency);
        }
    }
    // The mark and the money must reach the disk together.
    store.SetInt(MIGRATED_KEY, 1);
    Vexmoor::Save();
}

} // namespace VXZindle
