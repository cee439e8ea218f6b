#include "economy/bank/BankDataMigrator.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "economy/legacy/ServerCacheUtils.h"
#include "framework/bank/BaseBank.h"
#include "platform/phone/PreferenceStore.h"
#include "settings/catalogue/Currency.h"

void VXZindle::BankDataMigrator::Start()
{
    platform::PreferenceStore& store = platform::Get().Preferences();
    const auto legacy = store.HasKey(MIGRATED_KEY)
        ? nullptr
        : ServerCacheUtils::GetFromCache<VXServer::Bank>("bank");
    if (!legacy) {
        return;
    }
    const auto bank = VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
    for (const auto& [currency, amount] : legacy->balances) {
        if (bank->FetchCurrentMoney(currency) < amount) {
            bank->OverrideMoney(amount, currency);
        }
    }
    // The mark and the money must reach the disk together.
    store.SetInt(MIGRATED_KEY, 1);
    Vexmoor::Save();
}
