/*
 * Answers what items exist and how many the player has. The definitions are lists read from the
 * catalogue, and each lookup walks them from one end. Counts come from two places, the legacy
 * cache and the ledger, and new grants are written to the ledger alone. Initialise must run before
 * any question about the player's items, since those go through the ledger it stores.
 */
#include "economy/inventory/InventoryItemManager.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/logging/Debugger.h"
#include "economy/ledger/MutationHistoryManager.h"
#include "economy/legacy/ServerCacheUtils.h"
#include "economy/market/MarketEvents.h"

using namespace VXServer;

namespace VXZindle {

void InventoryItemManager::Initialise(
    Ref<MutationHistoryManager> mutationHistoryManager, const Catalogue& catalogue)
{
    // Stored before the definitions are loaded, because loading sends events whose listeners may
    // ask for counts.
    m_mutationHistoryManager = mutationHistoryManager;
    GetInventoryAndInventoryItems(catalogue);
}

void InventoryItemManager::GetInventoryAndInventoryItems(const Catalogue& catalogue)
{
    m_inventoryItems = catalogue.Read<Item>({ "inventory_item" });
    m_inventoryGroups = catalogue.Read<InventoryGroup>({ "inventory_group" });
    // Two object types both stand for a category, and they end up in one list in the file's order.
    m_inventoryCategories =
        catalogue.Read<InventoryCategory>({ "inventory_category", "inventory_item_category" });
    m_itemRarities = catalogue.Read<ItemRarity>({ "item_rarity" });

    // Both events wait until all four lists are replaced, so that no listener sees new items
    // beside old categories or rarities.
    MarketEvents::SendInventoryFetchedEvent();
    MarketEvents::SendInventoryItemsFetchedEvent();
}

Document<Inventory> InventoryItemManager::GetInventoryObjectFromCache()
{
    return ServerCacheUtils::GetFromCache<Inventory>("base_inventory");
}

// Asks for the cached inventory at each call and keeps nothing here. Without a legacy inventory
// the count is 0.
int InventoryItemManager::LegacyCountOf(const std::string& code)
{
    const Document<Inventory> legacy = GetInventoryObjectFromCache();
    return legacy ? InventoryExtensions::GetInventoryItemBalance(*legacy, code) : 0;
}

bool InventoryItemManager::OwnsCode(const std::string& code) const
{
    Debugger::Log("GetPlayerOwnsInventoryItem code: " + code, SharedSystems::MARKET);
    // Either source is enough on its own, and the ledger is asked only when the legacy count is 0.
    return LegacyCountOf(code) != 0 || m_mutationHistoryManager->GetInventoryItemBalance(code) != 0;
}

bool InventoryItemManager::HasPurchasedProduct(const Document<Product>& product) const
{
    if (!product) {
        return false;
    }
    Debugger::Log("HasPurchasedProduct code: " + product->code, SharedSystems::MARKET);
    const std::vector<std::string> codes = ProductExtensions::GetInventoryItemCodes(*product);
    // all_of answers true for an empty list, so without the first test a product with no item
    // codes would count as purchased.
    return !codes.empty()
        && std::ranges::all_of(codes, [this](const auto& code) { return OwnsCode(code); });
}

int InventoryItemManager::GetPlayerInventoryQuantityOfInventoryItem(const Item& invItem) const
{
    // The ledger's part is signed: 2 from the legacy cache and -1 from the ledger make 1.
    return Maths::SaturatingAdd(
        LegacyCountOf(invItem.code), m_mutationHistoryManager->GetInventoryMutation(invItem.code));
}

void InventoryItemManager::PurchaseInventoryItemsAndCurrenciesFromProduct(const Product& product)
{
    for (const Product::SideEffect& grant : product.sideEffects) {
        // Any type other than "currency" is booked as an item. Gains of one currency in a row can
        // share a ledger record, while each item grant opens its own. A quantity of 0 leaves no
        // record.
        if (grant.relatedObjectType == "currency") {
            m_mutationHistoryManager->DoBankTransaction(grant.relatedCode, grant.quantity, "none");
        } else {
            m_mutationHistoryManager->DoInventoryTransaction(grant.relatedCode, grant.quantity);
        }
        VXCore::Zuvadiri::Analytics()->AddEvent(VXAnalytics::GameItemSchema(
            grant.relatedCode, grant.quantity, "purchase from product " + product.code));
    }
}

Document<InventoryItem> InventoryItemManager::GetInventoryItem(std::string_view code) const
{
    return FindDocument(m_inventoryItems, &Item::code, code);
}

Document<InventoryItem> InventoryItemManager::GetInventoryItemWithClientID(
    std::string_view clientID) const
{
    return FindDocument(m_inventoryItems, &Item::clientID, clientID);
}

Document<InventoryGroup> InventoryItemManager::GetInventoryItemGroupWithGroupID(
    std::string_view groupID) const
{
    return FindDocument(m_inventoryGroups, &InventoryGroup::objectID, groupID);
}

std::string InventoryItemManager::GetCategoryCode(std::string_view categoryID) const
{
    const auto category =
        FindDocument(m_inventoryCategories, &InventoryCategory::objectID, categoryID);
    return category ? category->code : "";
}

Documents<InventoryItem> InventoryItemManager::GetInventoryItemsByCategory(
    std::string_view categoryID) const
{
    // Without this check, an id that no category has could still match items that carry it, for
    // instance an empty id and items whose category is empty.
    const bool isKnown =
        FindDocument(m_inventoryCategories, &InventoryCategory::objectID, categoryID) != nullptr;
    return isKnown ? ItemsWith(&Item::categoryID, categoryID) : Documents<Item>();
}

Document<ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithID(std::string_view id) const
{
    return FindDocument(m_itemRarities, &ItemRarity::objectID, id);
}

Document<ItemRarity> InventoryItemManager::GetInventoryItemRarietyWithClientID(
    std::string_view clientID) const
{
    // Several items may share a client id. The first whose rarity is known decides, and those with
    // an unknown rarity are passed over.
    for (const Document<Item>& item : ItemsWith(&Item::clientID, clientID)) {
        if (Document<ItemRarity> rarity = GetInventoryItemRarietyWithID(item->itemRarityID)) {
            return rarity;
        }
    }
    return nullptr;
}

Documents<InventoryItem> InventoryItemManager::GetInventoryItemsByRarity(
    std::string_view rarity) const
{
    // Items refer to their rarity by its document id, so the code is turned into that id first.
    // Walking backwards makes the last match in the file the first one found.
    const auto latest = std::ranges::find(
        m_itemRarities.rbegin(), m_itemRarities.rend(), rarity, &ItemRarity::code);
    return latest == m_itemRarities.rend() ? Documents<Item>()
                                           : ItemsWith(&Item::itemRarityID, (*latest)->objectID);
}

Documents<InventoryItem> InventoryItemManager::ItemsWith(
    std::string Item::* field, std::string_view value) const
{
    // Copies the list of pointers, not the documents, so the manager's own list stays whole and
    // the result keeps the catalogue's order.
    Documents<Item> items = m_inventoryItems;
    std::erase_if(items, [&](const Document<Item>& item) { return *item.*field != value; });
    return items;
}

} // namespace VXZindle
