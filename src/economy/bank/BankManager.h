#pragma once

#include "economy/catalogue/Catalogue.h"
#include "settings/catalogue/Currency.h"

namespace VXZindle {

struct Currencies {
    static constexpr const char* CURRENCY_COINS = "coin";
};

/// The currencies that the catalogue defines.
class BankManager {
public:
    void LoadCurrenciesFromCache(const Catalogue& catalogue);

    Document<VXServer::Currency> GetCurrencyWithCode(std::string_view code) const
    {
        return FindDocument(m_currencies, &VXServer::Currency::code, code);
    }
    /// Asks the game's bank, whichever kind that is.
    static int GetCurrencyBalance(const std::string& currencyCode);

private:
    Documents<VXServer::Currency> m_currencies;
};

} // namespace VXZindle
