/*
 * Sets up the economy from one catalogue and answers for balances, transactions and purchases.
 * Balances are read from the mutation history, and both kinds of transaction are written to it. A
 * purchase is looked up here and run by the product manager, which comes back through the facade
 * to check the price and to charge.
 */
#include "economy/market/ZindleMarketManager.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/logging/Debugger.h"

using VXAnalytics::CurrencyTransactionSchema;
using VXCore::Zuvadiri;
using VXMarket::ProductManager;

namespace VXZindle {

void ZindleMarketManager::Initialise(Ref<MarketInterface> /*marketInterface*/)
{
    // The catalogue lives only for this call, so a manager may keep the documents it reads but no
    // reference to the catalogue itself.
    const Catalogue catalogue;
    m_mutationHistoryManager.Initialise();
    m_bankManager.LoadCurrenciesFromCache(catalogue);
    m_inventoryItemManager.Initialise(&m_mutationHistoryManager, catalogue);
    m_specialOfferManager.Initialise(&m_productManager, this);
    m_productManager.Initialise(&m_inventoryItemManager, &m_specialOfferManager, catalogue);
    // Registered last, when the managers behind this object have been set up.
    Zuvadiri::InitialiseMarketZuvadiri(this);
}

int ZindleMarketManager::GetBalanceForCurrency(const std::string& currencyCode) const
{
    return std::max(m_mutationHistoryManager.GetBankMutation(currencyCode), 0);
}

bool ZindleMarketManager::CanAffordProduct(const VXServer::Product& product) const
{
    // Two costs of 60 in one currency total 120, so a balance of 100 is refused although it covers
    // each alone. The 64-bit totals leave room for sums beyond int.
    std::map<std::string, int64_t> totals;
    for (const VXServer::Product::Cost& cost : product.costs) {
        if (!cost.relatedCode.empty()) {
            totals[cost.relatedCode] += cost.value;
        }
    }
    return !totals.empty() && std::ranges::all_of(totals, [this](const auto& total) {
        return GetBalanceForCurrency(total.first) >= total.second;
    });
}

void ZindleMarketManager::DoCurrencyTransaction(
    const std::string& currencyCode, int64_t amount, const OptionalText& description)
{
    m_mutationHistoryManager.DoBankTransaction(currencyCode, amount, description);
    // The ledger has received the full amount; only the event's copy is clamped to int. The
    // balance is read after the booking, so it includes this change.
    Zuvadiri::Analytics()->AddEvent(CurrencyTransactionSchema(
        CurrencyTransactionSchema::CurrencyType::SOFT, currencyCode, Maths::Saturate<int>(amount),
        GetBalanceForCurrency(currencyCode), description.value_or("none")));
}

void ZindleMarketManager::DoInventoryTransaction(
    const Document<VXServer::InventoryItem>& inventoryItem, int count)
{
    if (inventoryItem) {
        m_mutationHistoryManager.DoInventoryTransaction(inventoryItem->code, count);
    }
}

void ZindleMarketManager::BuyProduct(
    const std::string& productID, const Callback& onSuccess, const Callback& onFailed)
{
    const ProductManager::Product product = m_productManager.GetProductWithClientID(productID);
    if (!product) {
        Debugger::Log("Could not find product for ID - " + productID, SharedSystems::MARKET);
        return;
    }
    // Capturing the callbacks by reference works because the product manager calls back before it
    // returns. A product that cannot be afforded leads to onFailed; a purchase refused because
    // another is under way calls neither.
    m_productManager.BuyProduct(
        product, [&](const ProductManager::Product&, ProductManager::PurchaseResult result) {
            CallIfSet(result == ProductManager::PurchaseResult::SUCCESS ? onSuccess : onFailed);
        });
}

OptionalText ZindleMarketManager::GetLocalisedPriceWithProductClientID(
    std::string_view productCode) const
{
    const ProductManager::Product product = m_productManager.GetProductWithClientID(productCode);
    return product ? OptionalText(product->localizedPrice) : std::nullopt;
}

} // namespace VXZindle
