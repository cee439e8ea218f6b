#pragma once

#include "economy/catalogue/Catalogue.h"
#include "engine/base/Ref.h"
#include "settings/catalogue/Inventory.h"
#include "settings/catalogue/Product.h"

namespace VXZindle {

class MutationHistoryManager;

/// The items that the catalogue defines, and what the player has of them: the ledger's count plus
/// that of the legacy cache.
class InventoryItemManager : public Tracked {
public:
    using Item = VXServer::InventoryItem;

    /// Keeps the ledger, and loads the definitions.
    void Initialise(Ref<MutationHistoryManager> mutationHistoryManager, const Catalogue& catalogue);
    /// Loads the definitions of the items, their groups, categories and rarities.
    void GetInventoryAndInventoryItems(const Catalogue& catalogue);

    /// Any count but 0 is owning, even a negative one.
    bool GetPlayerOwnsInventoryItem(const Item& invItem) const { return OwnsCode(invItem.code); }
    /// Whether everything that it grants is owned as an item, which a currency never is.
    bool HasPurchasedProduct(const Document<VXServer::Product>& product) const;
    int GetPlayerInventoryQuantityOfInventoryItem(const Item& invItem) const;
    /// Records what the product grants. It takes no payment.
    void PurchaseInventoryItemsAndCurrenciesFromProduct(const VXServer::Product& product);
    static Document<VXServer::Inventory> GetInventoryObjectFromCache();

    bool HasInventory() const { return !m_inventoryItems.empty(); }
    const Documents<Item>& GetInventoryItems() const { return m_inventoryItems; }
    Document<Item> GetInventoryItem(std::string_view code) const;
    Document<Item> GetInventoryItemWithClientID(std::string_view clientID) const;
    Document<VXServer::InventoryGroup> GetInventoryItemGroupWithGroupID(
        std::string_view groupID) const;
    /// Empty for an unknown category.
    std::string GetCategoryCode(std::string_view categoryID) const;
    /// Goes by the category's document id, not by its code.
    Documents<Item> GetInventoryItemsByCategory(std::string_view categoryID) const;
    Document<VXServer::ItemRarity> GetInventoryItemRarietyWithID(std::string_view id) const;
    Document<VXServer::ItemRarity> GetInventoryItemRarietyWithClientID(
        std::string_view clientID) const;
    /// Of two rarities with that code, the later one holds.
    Documents<Item> GetInventoryItemsByRarity(std::string_view rarity) const;

private:
    bool OwnsCode(const std::string& code) const;
    static int LegacyCountOf(const std::string& code);
    Documents<Item> ItemsWith(std::string Item::* field, std::string_view value) const;

    Documents<Item> m_inventoryItems;
    Documents<VXServer::InventoryGroup> m_inventoryGroups;
    Documents<VXServer::InventoryCategory> m_inventoryCategories;
    Documents<VXServer::ItemRarity> m_itemRarities;
    Ref<MutationHistoryManager> m_mutationHistoryManager;
};

} // namespace VXZindle
