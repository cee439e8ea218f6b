#include "core/facade/ZindleMarketAccess.h"

#include "economy/market/ZindleMarketManager.h"

namespace VXCore {

void Zuvadiri::InitialiseMarketZuvadiri(Ref<VXZindle::ZindleMarketManager> zindleMarketManager)
{
    Fill(Instance().m_zindleMarketAccess, zindleMarketManager);
}

std::shared_ptr<const VXServer::Currency> ZindleMarketAccess::GetCurrencyWithCode(
    std::string_view code) const
{
    return m_zindleMarketManager->Bank().GetCurrencyWithCode(code);
}

int ZindleMarketAccess::GetBalanceForCurrency(const std::string& currencyCode) const
{
    return m_zindleMarketManager->GetBalanceForCurrency(currencyCode);
}

void ZindleMarketAccess::DoCurrencyTransaction(
    const std::string& currencyCode, int64_t amount, const OptionalText& description)
{
    m_zindleMarketManager->DoCurrencyTransaction(currencyCode, amount, description);
}

ZindleMarketAccess::Product ZindleMarketAccess::GetProductWithClientID(
    std::string_view clientID) const
{
    return Products().GetProductWithClientID(clientID);
}

ZindleMarketAccess::Product ZindleMarketAccess::GetProductWithCode(std::string_view code) const
{
    return Products().GetProductWithCode(code);
}

std::vector<ZindleMarketAccess::Product> ZindleMarketAccess::GetAllShopProducts(
    const std::string& category, bool includeInactive) const
{
    return Products().GetAllShopProducts(category, includeInactive);
}

bool ZindleMarketAccess::CanAffordProduct(const VXServer::Product& product) const
{
    return m_zindleMarketManager->CanAffordProduct(product);
}

bool ZindleMarketAccess::HasPurchasedProduct(const Product& product) const
{
    return Items().HasPurchasedProduct(product);
}

bool ZindleMarketAccess::HasPurchasedProductWithClientID(std::string_view clientID) const
{
    return HasPurchasedProduct(GetProductWithClientID(clientID));
}

void ZindleMarketAccess::BuyProduct(
    const Product& product, const VXZindle::PurchaseFinished& finished)
{
    Products().BuyProduct(product, finished);
}

bool ZindleMarketAccess::TryToShowSpecialOfferAtLocation(
    const std::string& location, bool allowOverOtherPopups)
{
    return m_zindleMarketManager->Offers().TryShowSpecialOfferAtLocation(
        location, allowOverOtherPopups);
}

ZindleMarketAccess::Item ZindleMarketAccess::GetInventoryItemWithCode(std::string_view code) const
{
    return Items().GetInventoryItem(code);
}

ZindleMarketAccess::Item ZindleMarketAccess::GetInventoryItemWithClientID(
    std::string_view clientID) const
{
    return Items().GetInventoryItemWithClientID(clientID);
}

std::vector<ZindleMarketAccess::Item> ZindleMarketAccess::GetInventoryItemsByCategory(
    std::string_view categoryID) const
{
    return Items().GetInventoryItemsByCategory(categoryID);
}

std::vector<ZindleMarketAccess::Item> ZindleMarketAccess::GetInventoryItemsByRarity(
    std::string_view rarity) const
{
    return Items().GetInventoryItemsByRarity(rarity);
}

std::string ZindleMarketAccess::GetInventoryCategoryCode(std::string_view categoryID) const
{
    return Items().GetCategoryCode(categoryID);
}

std::shared_ptr<const VXServer::InventoryGroup>
ZindleMarketAccess::GetInventoryItemGroupWithGroupID(std::string_view groupID) const
{
    return Items().GetInventoryItemGroupWithGroupID(groupID);
}

std::shared_ptr<const VXServer::ItemRarity> ZindleMarketAccess::GetInventoryItemRarietyWithID(
    std::string_view id) const
{
    return Items().GetInventoryItemRarietyWithID(id);
}

std::shared_ptr<const VXServer::ItemRarity> ZindleMarketAccess::GetInventoryItemRarietyWithClientID(
    std::string_view clientID) const
{
    return Items().GetInventoryItemRarietyWithClientID(clientID);
}

bool ZindleMarketAccess::PlayerOwnsInventoryItem(const Item& item) const
{
    return item && Items().GetPlayerOwnsInventoryItem(*item);
}

int ZindleMarketAccess::GetPlayerInventoryQuantityOfInventoryItem(const Item& item) const
{
    return item ? Items().GetPlayerInventoryQuantityOfInventoryItem(*item) : 0;
}

void ZindleMarketAccess::DoInventoryTransaction(const Item& item, int count)
{
    m_zindleMarketManager->DoInventoryTransaction(item, count);
}

VXMarket::ProductManager& ZindleMarketAccess::Products() const
{
    return m_zindleMarketManager->Products();
}

const VXZindle::InventoryItemManager& ZindleMarketAccess::Items() const
{
    return m_zindleMarketManager->Inventory();
}

} // namespace VXCore
