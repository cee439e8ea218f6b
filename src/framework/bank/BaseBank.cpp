/*
 * Keeps what banks share, whatever stores their balances: the affordability test, the link to the
 * project's delegate and the count of money earned in a stage. That count compares a balance noted
 * at the start with one refreshed at each `MoneyValueChanged`. `InitialiseBank` subscribes to the
 * events that drive it, and `Dispose` must undo this.
 */
#include "framework/bank/BaseBank.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "engine/base/Maths.h"
#include "framework/events/GameCoreEvents.h"
#include "settings/adapters/GameSettings.h"

using VXCore::Zuvadiri;

namespace VXGameCore {

bool BaseBank::CanAfford(int64_t cost, const std::string& currencyID) const
{
    return FetchCurrentMoney(currencyID) >= cost;
}

void BaseBank::InitialiseBank(Ref<IDelegate> bankDelegate)
{
    m_bankDelegate = bankDelegate;
    GameCoreEvents::GameStarted.Subscribe(this, &BaseBank::HandleGameStarted);
    GameCoreEvents::MoneyValueChanged.Subscribe(this, &BaseBank::HandleBankValueChanged);
}

void BaseBank::Dispose()
{
    GameCoreEvents::GameStarted.Unsubscribe(this, &BaseBank::HandleGameStarted);
    GameCoreEvents::MoneyValueChanged.Unsubscribe(this, &BaseBank::HandleBankValueChanged);
}

std::string BaseBank::GetGameRewardCurrencyID() const
{
    return m_bankDelegate ? m_bankDelegate->GetGameRewardCurrencyID() : std::string();
}

bool BaseBank::IsDefaultCurrency(const std::string& currencyID) const
{
    return currencyID.empty() || currencyID == GetGameRewardCurrencyID();
}

std::vector<std::string> BaseBank::GetGameCurrenciesZindle() const
{
    return m_bankDelegate ? m_bankDelegate->GetGameCurrenciesZindle() : std::vector<std::string>();
}

void BaseBank::SetStageStartingMoney(const std::string& currencyID)
{
    m_moneyAtStartOfStage[currencyID] = FetchCurrentMoney(currencyID);
    // The copy gives `m_newBankValue` every currency that has a starting balance.
    // `GetMoneyEarnedOnCurrentStage` relies on this: its `at` would throw for a missing one.
    m_newBankValue = m_moneyAtStartOfStage;
}

int64_t BaseBank::GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const
{
    const auto atStart = m_moneyAtStartOfStage.find(currencyID);
    if (atStart == m_moneyAtStartOfStage.end()) {
        return 0;
    }
    // From 100 at the start to 250 now gives 150. Spending counts too, so the result can be
    // negative.
    return Maths::SaturatingSubtract(m_newBankValue.at(currencyID), atStart->second);
}

void BaseBank::SendBankAnalyticsEvent(const std::string& eventType, int64_t money, int64_t total,
    const std::string& context, const std::string& rewardType)
{
    const auto settings = Zuvadiri::GameSettings()->GetCoreSettings();
    if (settings && settings->gameCore.enableBankAnalytics) {
        // The amount is cut to the range of `int`, so 3000000000 is recorded as 2147483647, while
        // the total keeps its 64 bits.
        Zuvadiri::Analytics()->AddEvent(VXAnalytics::BankTransactionSchema(
            eventType, Maths::Saturate<int>(money), total, context, rewardType));
    }
}

void BaseBank::HandleBankValueChanged(
    int64_t /*newValue*/, const std::string& currencyID, int64_t /*diffAmount*/)
{
    // The balance is read back from the bank and not taken from the event, so a bank must store a
    // change before it announces it.
    m_newBankValue[currencyID] = FetchCurrentMoney(currencyID);
}

} // namespace VXGameCore
