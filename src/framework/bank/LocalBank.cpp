/*
 * Keeps each balance in the core's saved values, under one key with the currency id as subkey.
 * Each change works out the new total, offers a record to analytics, then stores and announces it
 * through `StoreAndAnnounce`. No balance is cached here: reads go to the saved values each time.
 */
#include "framework/bank/LocalBank.h"

#include "core/facade/CoreAccess.h"
#include "engine/base/Maths.h"
#include "framework/events/GameCoreEvents.h"

using VXCore::Zuvadiri;

namespace VXGameCore {
namespace {

constexpr std::string_view MONEY_KEY = "simple_bank_money_core";
constexpr std::string_view LEGACY_MONEY_KEY = "simple_bank_money";

void StoreAndAnnounce(const std::string& currencyID, int64_t balance, int64_t change)
{
    // Stored first, because listeners such as `BaseBank::HandleBankValueChanged` fetch the balance
    // anew.
    Zuvadiri::Core()->SetLong(MONEY_KEY, balance, currencyID);
    GameCoreEvents::SendMoneyValueChanged(balance, currencyID, change);
}

} // namespace

void LocalBank::AddMoney(int64_t money, const std::string& context, const std::string& rewardType,
    const std::string& currencyID)
{
    const int64_t total = Maths::SaturatingAdd(FetchCurrentMoney(currencyID), money);
    SendBankAnalyticsEvent(EARNED_CONTEXT, money, total, context, rewardType);
    StoreAndAnnounce(currencyID, total, money);
}

void LocalBank::OverrideMoney(int64_t money, const std::string& currencyID)
{
    // Worked out before the new balance replaces the old: setting 300 over 500 announces -200.
    const int64_t change = Maths::SaturatingSubtract(money, FetchCurrentMoney(currencyID));
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, money, money, OVERRIDE_CONTEXT);
    StoreAndAnnounce(currencyID, money, change);
}

bool LocalBank::Purchase(
    int64_t cost, const std::string& /*description*/, const std::string& currencyID)
{
    // A price below zero would pay the player for buying.
    if (cost < 0 || !CanAfford(cost, currencyID)) {
        return false;
    }
    const int64_t total = Maths::SaturatingSubtract(FetchCurrentMoney(currencyID), cost);
    // The change is announced as a loss: a cost of 30 from 100 leaves 70 and sends -30.
    const int64_t change = Maths::SaturatingSubtract(int64_t { 0 }, cost);
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, change, total);
    StoreAndAnnounce(currencyID, total, change);
    return true;
}

int64_t LocalBank::FetchCurrentMoney(const std::string& currencyID) const
{
    return Zuvadiri::Core()->GetLong(MONEY_KEY, 0, currencyID);
}

void LocalBank::InitialiseBank(Ref<IDelegate> bankDelegate)
{
    // The base subscribes first, so that it hears the announcement below. The migration comes
    // before that announcement, or a balance still under the old key would be missed.
    BaseBank::InitialiseBank(bankDelegate);
    MigrateOldBankKeyDataToNewKey();
    GameCoreEvents::SendMoneyValueChanged(FetchCurrentMoney(""));
}

void LocalBank::MigrateOldBankKeyDataToNewKey()
{
    if (Zuvadiri::Core()->BucketKeyExists(LEGACY_MONEY_KEY)) {
        Zuvadiri::Core()->TransferBucketKeyAndSubkeys(LEGACY_MONEY_KEY, MONEY_KEY);
    }
}

} // namespace VXGameCore
