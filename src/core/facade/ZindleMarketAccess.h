#pragma once

#include "core/facade/Zuvadiri.h"
#include "economy/market/ZindleMarketManager.h"

namespace VXCore {

/// The area of the economy: see `VXZindle::ZindleMarketManager` and the managers that it owns.
class ZindleMarketAccess : public Tracked {
public:
    using Product = VXMarket::ProductManager::Product;
    using Item = VXZindle::Document<VXServer::InventoryItem>;

    explicit ZindleMarketAccess(Ref<VXZindle::ZindleMarketManager> manager)
        : m_zindleMarketManager(manager)
    {
    }

    // Currencies.
    auto GetCurrencyWithCode(std::string_view code) const
    {
        return m_zindleMarketManager->Bank().GetCurrencyWithCode(code);
    }
    int GetBalanceForCurrency(const std::string& currencyCode) const
    {
        return m_zindleMarketManager->GetBalanceForCurrency(currencyCode);
    }
    void DoCurrencyTransaction(
        const std::string& currencyCode, int64_t amount, const OptionalText& description)
    {
        m_zindleMarketManager->DoCurrencyTransaction(currencyCode, amount, description);
    }

    // Products and offers.
    Product GetProductWithClientID(std::string_view clientID) const
    {
        return Products().GetProductWithClientID(clientID);
    }
    Product GetProductWithCode(std::string_view code) const
    {
        return Products().GetProductWithCode(code);
    }
    std::vector<Product> GetAllShopProducts(const std::string& category, bool includeInactive) const
    {
        return Products().GetAllShopProducts(category, includeInactive);
    }
    bool CanAffordProduct(const VXServer::Product& product) const
    {
        return m_zindleMarketManager->CanAffordProduct(product);
    }
    bool HasPurchasedProduct(const Product& product) const
    {
        return Items().HasPurchasedProduct(product);
    }
    bool HasPurchasedProductWithClientID(std::string_view clientID) const
    {
        return HasPurchasedProduct(GetProductWithClientID(clientID));
    }
    void BuyProduct(const Product& product, const VXMarket::ProductManager::Finished& finished)
    {
        Products().BuyProduct(product, finished);
    }
    bool TryToShowSpecialOfferAtLocation(
        const std::string& location, bool allowOverOtherPopups = true)
    {
        return m_zindleMarketManager->Offers().TryShowSpecialOfferAtLocation(
            location, allowOverOtherPopups);
    }

    // Items.
    Item GetInventoryItemWithCode(std::string_view code) const
    {
        return Items().GetInventoryItem(code);
    }
    Item GetInventoryItemWithClientID(std::string_view clientID) const
    {
        return Items().GetInventoryItemWithClientID(clientID);
    }
    std::vector<Item> GetInventoryItemsByCategory(std::string_view categoryID) const
    {
        return Items().GetInventoryItemsByCategory(categoryID);
    }
    std::vector<Item> GetInventoryItemsByRarity(std::string_view rarity) const
    {
        return Items().GetInventoryItemsByRarity(rarity);
    }
    std::string GetInventoryCategoryCode(std::string_view categoryID) const
    {
        return Items().GetCategoryCode(categoryID);
    }
    auto GetInventoryItemGroupWithGroupID(std::string_view groupID) const
    {
        return Items().GetInventoryItemGroupWithGroupID(groupID);
    }
    auto GetInventoryItemRarietyWithID(std::string_view id) const
    {
        return Items().GetInventoryItemRarietyWithID(id);
    }
    auto GetInventoryItemRarietyWithClientID(std::string_view clientID) const
    {
        return Items().GetInventoryItemRarietyWithClientID(clientID);
    }
    bool PlayerOwnsInventoryItem(const Item& item) const
    {
        return item && Items().GetPlayerOwnsInventoryItem(*item);
    }
    int GetPlayerInventoryQuantityOfInventoryItem(const Item& item) const
    {
        return item ? Items().GetPlayerInventoryQuantityOfInventoryItem(*item) : 0;
    }
    void DoInventoryTransaction(const Item& item, int count)
    {
        m_zindleMarketManager->DoInventoryTransaction(item, count);
    }

private:
    VXMarket::ProductManager& Products() const { return m_zindleMarketManager->Products(); }
    const VXZindle::InventoryItemManager& Items() const
    {
        return m_zindleMarketManager->Inventory();
    }

    Ref<VXZindle::ZindleMarketManager> m_zindleMarketManager;
};

} // namespace VXCore
