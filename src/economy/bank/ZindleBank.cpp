/*
 * Reads and changes the player's money in the ledger, and tells the game about it. InitialiseBank
 * must come first, since it sets the currency that an empty id stands for and the list of balances
 * last announced. Changes go to the ledger as signed transactions, and
 * MarketEventsOnCurrencyUpdated compares the ledger with that list to announce what has moved.
 */
#include "economy/bank/ZindleBank.h"

#include "core/facade/ZindleMarketAccess.h"
#include "economy/market/MarketEvents.h"
#include "engine/base/Log.h"
#include "framework/events/GameCoreEvents.h"

using VXCore::Zuvadiri;
using VXGameCore::GameCoreEvents;

namespace VXZindle {

void ZindleBank::InitialiseBank(Ref<IDelegate> bankDelegate)
{
    BaseBank::InitialiseBank(bankDelegate);
    MarketEvents::CurrencyUpdated.Subscribe(this, &ZindleBank::MarketEventsOnCurrencyUpdated);

    m_defaultCurrency = GetGameRewardCurrencyID();
    std::vector<std::string> currencies = GetGameCurrenciesZindle();
    // The reward currency joins only when it is not listed already, since a second entry would
    // announce each change twice.
    if (std::ranges::count(currencies, m_defaultCurrency) == 0) {
        currencies.push_back(m_defaultCurrency);
    }
    m_currencies.clear();
    for (const std::string& currency : currencies) {
        const int64_t balance = FetchCurrentMoney(currency);
        // Listed before the event goes out, so that a listener that spends at once finds the
        // currency there.
        m_currencies.push_back({ currency, balance });
        GameCoreEvents::SendMoneyValueChanged(balance, currency, balance);
    }
}

void ZindleBank::Dispose()
{
    BaseBank::Dispose();
    MarketEvents::CurrencyUpdated.Unsubscribe(this, &ZindleBank::MarketEventsOnCurrencyUpdated);
}

int64_t ZindleBank::FetchCurrentMoney(const std::string& currencyID) const
{
    return Zuvadiri::ZindleMarket()->GetBalanceForCurrency(OrDefault(currencyID));
}

void ZindleBank::AddMoney(int64_t money, const std::string& context, const std::string& rewardType,
    const std::string& currencyID)
{
    // Worked out before the transaction, which moves the balance that is read here. Both steps
    // saturate: 2,147,483,640 plus 100 gives 2,147,483,647.
    const int total =
        Maths::Saturate<int>(Maths::SaturatingAdd(FetchCurrentMoney(currencyID), money));
    UpdateCurrency(OrDefault(currencyID), total, money, context, rewardType);
}

void ZindleBank::UpdateCurrency(const std::string& currencyID, int64_t currentBank, int64_t money,
    const std::string& context, const std::string& rewardType)
{
    Zuvadiri::ZindleMarket()->DoCurrencyTransaction(currencyID, money, context);
    SendBankAnalyticsEvent(EARNED_CONTEXT, money, currentBank, context, rewardType);
    if (FetchCurrentMoney(currencyID) != currentBank) {
        GameCoreEvents::SendMoneyValueChanged(currentBank, currencyID, money);
    }
    // The transaction has been passed on by now, but MarketEventsOnCurrencyUpdated does not watch
    // a currency outside the list.
    if (std::ranges::count(m_currencies, currencyID, &Announced::currency) == 0) {
        Log::Warning("CurrencyID not found in the m_currencies array. Make sure to include all "
                     "currencies used.");
    }
}

bool ZindleBank::Purchase(
    int64_t cost, const std::string& description, const std::string& currencyID)
{
    const std::string currency = OrDefault(currencyID);
    const int64_t balance = FetchCurrentMoney(currency);
    // A price below zero would pay the player for buying.
    if (cost < 0 || balance < cost) {
        return false;
    }
    // The check above keeps this at 0 or more. The ledger gets the difference as a negative
    // change: a balance of 100 and a cost of 30 leave 70, booked as -30.
    const int left = Maths::Saturate<int>(Maths::SaturatingSubtract(balance, cost));
    SendBankAnalyticsEvent(PURCHASE_CONTEXT, left - balance, left);
    Zuvadiri::ZindleMarket()->DoCurrencyTransaction(
        currency, left - balance, description.empty() ? OptionalText() : description);
    GameCoreEvents::SendMoneyValueChanged(left, currency, left - balance);
    return true;
}

void ZindleBank::OverrideMoney(int64_t money, const std::string& currencyID)
{
    const std::string currency = OrDefault(currencyID);
    const int balance = Maths::Saturate<int>(money);
    // The balance is taken off whole and the new amount put on: going from 80 to 50 books -80,
    // then 50. In the other order, the amount taken off would include the new one.
    Zuvadiri::ZindleMarket()->DoCurrencyTransaction(
        currency, -FetchCurrentMoney(currency), OVERRIDE_MONEY_DESCRIPTION);
    Zuvadiri::ZindleMarket()->DoCurrencyTransaction(currency, balance, OVERRIDE_MONEY_DESCRIPTION);
    SendBankAnalyticsEvent(OVERRIDE_CONTEXT, balance, balance);
    GameCoreEvents::SendMoneyValueChanged(balance, currency, balance);
}

// With 100 noted and 70 in the ledger, 70 is noted and a change of -30 is sent. A currency that
// has not moved sends nothing, so an update that concerns another one is harmless.
void ZindleBank::MarketEventsOnCurrencyUpdated()
{
    for (auto& [currency, announced] : m_currencies) {
        const int64_t balance = FetchCurrentMoney(currency);
        // Noted before it is sent, since a listener may spend in its turn.
        if (const int64_t change = balance - std::exchange(announced, balance); change != 0) {
            GameCoreEvents::SendMoneyValueChanged(balance, currency, change);
        }
    }
}

} // namespace VXZindle
