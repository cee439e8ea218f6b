/*
 * Keeps the products and categories read from the catalogue and sells one product at a time.
 * Initialise must come first, since it fills the lists and sets the manager that delivers the
 * goods. A purchase checks the price through the market facade, delivers, charges the ledger and
 * ends in FinishedPurchaseRoutine. The lookups and shop lists read the same loaded products.
 */
#include "economy/market/ProductManager.h"

#include "analytics/crash/FirebaseManager.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/ZindleMarketAccess.h"
#include "core/logging/Debugger.h"
#include "economy/inventory/InventoryItemManager.h"
#include "economy/offers/SpecialOfferManager.h"
#include "engine/base/Log.h"

#include <utility>

using namespace VXZindle;
using VXAnalytics::CurrencyTransactionSchema;
using VXCore::Zuvadiri;
using VXServer::ProductCategory;

namespace VXMarket {

void ProductManager::Initialise(Ref<InventoryItemManager> inventoryItemManager,
    Ref<SpecialOfferManager> specialOfferManager, const Catalogue& catalogue)
{
    m_inventoryItemManager = inventoryItemManager;
    GetProductsFromBake(catalogue, *specialOfferManager);
}

void ProductManager::GetProductsFromBake(
    const Catalogue& catalogue, SpecialOfferManager& specialOfferManager)
{
    Debugger::Log("GetProductsFromBake() ", SharedSystems::MARKET);
    m_zindleProducts = catalogue.Read<VXServer::Product>({ "product" });
    m_productCategories = catalogue.Read<ProductCategory>({ "product_category" });
    specialOfferManager.SetSpecialOffers(
        catalogue.Read<VXServer::ProductSpecialOffer>({ "product_special_offer" }));
}

void ProductManager::BuyProduct(const Product& product, const Finished& finishedCallback)
{
    if (!product) {
        return;
    }
    Debugger::Log("BuyProduct " + product->code, SharedSystems::MARKET);
    VXFirebase::FirebaseManager::LogMessage("Purchase initiated for product " + product->code);
    // True when something inside the delivery or the payment, such as a listener, asks for another
    // purchase. The check stands before the callback is stored, so the callback of the purchase
    // under way is not replaced.
    if (m_purchaseInProgress) {
        Debugger::Error(
            "Another purchase still in progress, aborting purchase of " + product->code);
        return;
    }
    m_finishedCallback = finishedCallback;
    // Nothing is marked as in progress yet, so a refusal hands the callback a null product.
    // Passing this check also proves that there is at least one cost, which Pay relies on when it
    // takes the first.
    if (!Zuvadiri::ZindleMarket()->CanAffordProduct(*product)) {
        FinishedPurchaseRoutine(PurchaseResult::CANNOT_AFFORD);
        return;
    }

    // A listener to the money events that fails must neither give the goods away nor block the
    // shop.
    m_purchaseInProgress = product;
    // Delivery and payment have a guard each, so a failure in the first does not skip the second.
    // The result is SUCCESS either way.
    Log::Guard("delivering a product",
        [&] { m_inventoryItemManager->PurchaseInventoryItemsAndCurrenciesFromProduct(*product); });
    Log::Guard("paying for a product", [&] { Pay(*product); });
    FinishedPurchaseRoutine(PurchaseResult::SUCCESS);
}

void ProductManager::FinishedPurchaseRoutine(PurchaseResult result)
{
    // The product and the callback are both moved out before the call, so the callback may itself
    // start a new purchase.
    const Product product = std::exchange(m_purchaseInProgress, nullptr);
    if (result != PurchaseResult::NONE) {
        CallIfSet(std::exchange(m_finishedCallback, nullptr), product, result);
    }
}

void ProductManager::Pay(const VXServer::Product& product)
{
    const auto market = Zuvadiri::ZindleMarket();
    for (const VXServer::Product::Cost& cost : product.costs) {
        if (!cost.relatedCode.empty()) {
            // A charge is a negative amount: a cost of 50 is booked as -50. Widening to 64 bits
            // before the minus sign keeps the negation from overflowing.
            market->DoCurrencyTransaction(cost.relatedCode, -int64_t { cost.value }, product.name);
        }
    }
    const VXServer::Product::Cost& first = product.costs.front();
    // One event for the purchase as a whole, built from the first cost only. The balance is read
    // after the loop, so it is what remains after paying.
    Zuvadiri::Analytics()->AddEvent(
        CurrencyTransactionSchema(CurrencyTransactionSchema::CurrencyType::SOFT,
            product.currencyCode, -int64_t { first.value },
            market->GetBalanceForCurrency(first.relatedCode), "purchase_with_soft_currency"));
}

ProductManager::Product ProductManager::GetProductWithClientID(std::string_view clientID) const
{
    return FindDocument(m_zindleProducts, &VXServer::Product::clientID, clientID);
}

ProductManager::Product ProductManager::GetProductWithCode(std::string_view code) const
{
    return FindDocument(m_zindleProducts, &VXServer::Product::code, code);
}

std::vector<ProductManager::Product> ProductManager::GetAllShopProducts(bool includeInactive) const
{
    std::vector<Product> products = m_zindleProducts;
    std::erase_if(products, [&](const Product& product) {
        return !product->showInShop || !(product->active || includeInactive);
    });
    // Products with an equal order keep their catalogue order, because the sort is stable.
    std::ranges::stable_sort(products, {}, &VXServer::Product::order);
    return products;
}

std::vector<ProductManager::Product> ProductManager::GetAllShopProducts(
    const std::string& category, bool includeInactive) const
{
    std::vector<Product> products = GetAllShopProducts(includeInactive);
    std::erase_if(products, [&](const Product& product) {
        // A product names its category by object id, but the caller gives a code, so the category
        // is looked up first. A product whose category is unknown is left out.
        const auto own =
            FindDocument(m_productCategories, &ProductCategory::objectID, product->category);
        return !own || own->code != category;
    });
    return products;
}

} // namespace VXMarket
