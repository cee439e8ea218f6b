/*
 * Gives the game one object to ask about currencies, products and items, so that callers need not
 * hold the managers behind it. The object keeps nothing but a reference to the market manager.
 * `Zuvadiri::ZindleMarket()` hands it out, and reads as none until start-up has filled that area.
 * Questions are const, while transactions, purchases and special offers are not.
 */
#pragma once

#include "core/facade/Zuvadiri.h"
#include "economy/market/MarketEvents.h"
#include "engine/base/Strings.h"
#include "settings/catalogue/Inventory.h"
#include "settings/catalogue/Product.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VXMarket {
// Naming the class is enough here, as it appears only as a returned reference. Code that calls on
// it needs its own header.
class ProductManager;
} // namespace VXMarket

namespace VXZindle {
class InventoryItemManager;
} // namespace VXZindle

namespace VXCore {

/// The area of the economy: see `VXZindle::ZindleMarketManager` and the managers that it owns.
class ZindleMarketAccess : public Tracked {
public:
    /// The catalogue's documents; null stands for none.
    using Product = std::shared_ptr<const VXServer::Product>;
    using Item = std::shared_ptr<const VXServer::InventoryItem>;

    // Explicit, so that a manager's `Ref` never turns into an access object unasked.
    explicit ZindleMarketAccess(Ref<VXZindle::ZindleMarketManager> manager)
        : m_zindleMarketManager(manager)
    {
    }

    // Currencies.
    std::shared_ptr<const VXServer::Currency> GetCurrencyWithCode(std::string_view code) const;
    int GetBalanceForCurrency(const std::string& currencyCode) const;
    void DoCurrencyTransaction(
        const std::string& currencyCode, int64_t amount, const OptionalText& description);

    // Products and offers.
    Product GetProductWithClientID(std::string_view clientID) const;
    Product GetProductWithCode(std::string_view code) const;
    // The vector belongs to the caller, but the documents in it are shared and const.
    std::vector<Product> GetAllShopProducts(
        const std::string& category, bool includeInactive) const;
    // Takes a reference, so the caller must rule out a null `Product` before following the
    // pointer. `HasPurchasedProduct` and `BuyProduct` take the pointer itself.
    bool CanAffordProduct(const VXServer::Product& product) const;
    bool HasPurchasedProduct(const Product& product) const;
    bool HasPurchasedProductWithClientID(std::string_view clientID) const;
    void BuyProduct(const Product& product, const VXZindle::PurchaseFinished& finished);
    bool TryToShowSpecialOfferAtLocation(
        const std::string& location, bool allowOverOtherPopups = true);

    // Items.
    Item GetInventoryItemWithCode(std::string_view code) const;
    Item GetInventoryItemWithClientID(std::string_view clientID) const;
    std::vector<Item> GetInventoryItemsByCategory(std::string_view categoryID) const;
    std::vector<Item> GetInventoryItemsByRarity(std::string_view rarity) const;
    std::string GetInventoryCategoryCode(std::string_view categoryID) const;
    std::shared_ptr<const VXServer::InventoryGroup> GetInventoryItemGroupWithGroupID(
        std::string_view groupID) const;
    std::shared_ptr<const VXServer::ItemRarity> GetInventoryItemRarietyWithID(
        std::string_view id) const;
    std::shared_ptr<const VXServer::ItemRarity> GetInventoryItemRarietyWithClientID(
        std::string_view clientID) const;
    bool PlayerOwnsInventoryItem(const Item& item) const;
    int GetPlayerInventoryQuantityOfInventoryItem(const Item& item) const;
    void DoInventoryTransaction(const Item& item, int count);

private:
    // A reference cannot say that there is none, so a missing manager has to be dealt with before
    // one is formed. This one may be changed through, even from a const method; `Items()` gives a
    // const manager.
    VXMarket::ProductManager& Products() const;
    const VXZindle::InventoryItemManager& Items() const;

    // Does not keep the manager alive, so a use must allow for its being gone.
    Ref<VXZindle::ZindleMarketManager> m_zindleMarketManager;
};

} // namespace VXCore
