#pragma once

#include "framework/bank/BaseBank.h"

#include <string>
#include <vector>

namespace VXZindle {

/// The game's bank over the ledger. A balance never reads below 0, and an empty currency id means
/// the reward currency. One operation may announce its change more than once: a listener takes each
/// money event as the balance now.
class ZindleBank : public VXGameCore::BaseBank {
public:
    static constexpr const char* OVERRIDE_MONEY_DESCRIPTION = "OverrideMoney";

    void InitialiseBank(Ref<IDelegate> bankDelegate) override;
    void Dispose() override;

    int64_t FetchCurrentMoney(const std::string& currencyID = {}) const override;
    void AddMoney(int64_t money, const std::string& context = "none",
        const std::string& rewardType = "collect", const std::string& currencyID = {}) override;
    bool Purchase(int64_t cost, const std::string& description = {},
        const std::string& currencyID = {}) override;
    void OverrideMoney(int64_t money, const std::string& currencyID = {}) override;

private:
    struct Announced {
        std::string currency;
        int64_t balance = 0;
    };

    std::string OrDefault(const std::string& currencyID) const
    {
        return currencyID.empty() ? m_defaultCurrency : currencyID;
    }
    void UpdateCurrency(const std::string& currencyID, int64_t currentBank, int64_t money,
        const std::string& context, const std::string& rewardType);
    void MarketEventsOnCurrencyUpdated();

    std::string m_defaultCurrency;
    /// The currencies whose changes in the ledger are announced.
    std::vector<Announced> m_currencies;
};

} // namespace VXZindle
