/*
 * Fills the currency list from the catalogue, and passes questions about balances on to the game's
 * bank.
 */
#include "economy/bank/BankManager.h"

#include "core/facade/GameCoreAccess.h"
#include "core/logging/Debugger.h"
#include "economy/market/MarketEvents.h"
#include "framework/bank/BaseBank.h"

#include <fmt/core.h>

namespace VXZindle {

void BankManager::LoadCurrenciesFromCache(const Catalogue& catalogue)
{
    m_currencies = catalogue.Read<VXServer::Currency>({ "currency" });
    Debugger::Log(fmt::format("Loaded currencies: {}", m_currencies.size()), SharedSystems::MARKET);
    // Sent after the list is replaced, so that listeners find the new currencies.
    MarketEvents::SendEventCurrencyUpdate();
}

int BankManager::GetCurrencyBalance(const std::string& currencyCode)
{
    // The bank answers in 64 bits, and a balance beyond int's range comes out as its limit.
    return Maths::Saturate<int>(
        VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->FetchCurrentMoney(currencyCode));
}

} // namespace VXZindle
