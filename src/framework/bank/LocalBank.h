#pragma once

#include "framework/bank/BaseBank.h"

namespace VXGameCore {

/// The bank whose balances lie in the saves on the device. They stop at the ends of the 64-bit
/// range.
class LocalBank : public BaseBank {
public:
    void AddMoney(int64_t money, const std::string& context, const std::string& rewardType,
        const std::string& currencyID) override;
    void OverrideMoney(int64_t money, const std::string& currencyID) override;
    bool Purchase(
        int64_t cost, const std::string& description, const std::string& currencyID) override;
    int64_t FetchCurrentMoney(const std::string& currencyID) const override;
    /// Announces the default currency's balance, so that every counter shows it.
    void InitialiseBank(Ref<IDelegate> bankDelegate) override;

private:
    static void MigrateOldBankKeyDataToNewKey();
};

} // namespace VXGameCore
