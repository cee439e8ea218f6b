#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VXGameCore {

enum class BankType { NONE, LOCAL_BANK, SERVER_BANK };

/// Holds the player's balances, one for each currency id, and is the only way to change them. Every
/// change sends `GameCoreEvents::MoneyValueChanged`. The default currency's id is "", and an id
/// that was never used has a balance of 0.
class BaseBank : public Tracked {
public:
    /// What a bank asks of the project.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual std::string GetGameRewardCurrencyID() const = 0;
        virtual std::vector<std::string> GetGameCurrenciesZindle() const = 0;
    };

    static constexpr const char* EARNED_CONTEXT = "currency_earned";
    static constexpr const char* PURCHASE_CONTEXT = "purchase";
    static constexpr const char* OVERRIDE_CONTEXT = "override";

    /// A negative amount lowers the balance, even below 0.
    virtual void AddMoney(int64_t money, const std::string& context = "none",
        const std::string& rewardType = "collect", const std::string& currencyID = {}) = 0;
    virtual void OverrideMoney(int64_t money, const std::string& currencyID = {}) = 0;
    /// False, with nothing changed, when the balance is short or the cost is below zero.
    virtual bool Purchase(
        int64_t cost, const std::string& description = {}, const std::string& currencyID = {}) = 0;
    virtual int64_t FetchCurrentMoney(const std::string& currencyID = {}) const = 0;
    virtual bool CanAfford(int64_t cost, const std::string& currencyID = {}) const;

    virtual void InitialiseBank(Ref<IDelegate> bankDelegate);
    virtual void Dispose();

    // Both are empty before `InitialiseBank`.
    std::string GetGameRewardCurrencyID() const;
    std::vector<std::string> GetGameCurrenciesZindle() const;
    /// Whether a change sent under this id is of the default currency: a bank whose default has a
    /// name, as the server bank's has, sends it under the game's reward currency instead of "".
    bool IsDefaultCurrency(const std::string& currencyID) const;

    /// `GameStarted` does this for the default currency.
    void SetStageStartingMoney(const std::string& currencyID = {});
    /// 0 for a currency whose starting balance was never noted.
    int64_t GetMoneyEarnedOnCurrentStage(const std::string& currencyID) const;

protected:
    /// Only if the remote settings ask for such records.
    static void SendBankAnalyticsEvent(const std::string& eventType, int64_t money, int64_t total,
        const std::string& context = {}, const std::string& rewardType = {});

private:
    void HandleGameStarted() { SetStageStartingMoney(); }
    void HandleBankValueChanged(
        int64_t newValue, const std::string& currencyID, int64_t diffAmount);

    Ref<IDelegate> m_bankDelegate;
    std::map<std::string, int64_t> m_moneyAtStartOfStage;
    std::map<std::string, int64_t> m_newBankValue;
};

} // namespace VXGameCore
