/*
 * Keeps four lists of ids in memory and writes them whole to storage under the inventory's id.
 * ConfigureSystem has to run first, because it sets that id and replaces the lists with the saved
 * ones. After that, the changing methods test the id against the lists, alter them and save, and
 * some also send a static event that carries the inventory's id, by which listeners can tell
 * inventories apart.
 */
#include "framework/customisation/ItemInventory.h"

#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"

namespace VXGameplay {

namespace {

constexpr std::string_view UNLOCKED_KEY = "unlocked_items";
constexpr std::string_view EQUIPPED_KEY = "equiped_items";
constexpr std::string_view SKIPPED_KEY = "skipped_items";
constexpr std::string_view SEEN_KEY = "seen_cosmetics";
/// Older saves hold a single equipped id here.
constexpr std::string_view OLD_EQUIPPED_KEY = "current_cosmetic";

// An empty id is never held, so Equip and UnEquip ignore it without a test of their own.
bool Holds(const ItemInventory::Ids& ids, std::string_view id)
{
    return !id.empty() && ListExtensions::Contains(ids, id);
}

void AddEachMissing(ItemInventory::Ids& ids, const ItemInventory::Ids& more)
{
    for (const std::string& id : more) {
        ListExtensions::AddIfUnique(ids, id);
    }
}

} // namespace

void ItemInventory::ConfigureSystem(const Ids& defaultItems, const std::string& inventoryID)
{
    m_inventoryId = inventoryID;
    m_seenItems = Vexmoor::GetList<std::string>(SEEN_KEY, m_inventoryId);
    m_equippedItems = Vexmoor::GetList<std::string>(EQUIPPED_KEY, m_inventoryId);
    m_skippedItems = Vexmoor::GetList<std::string>(SKIPPED_KEY, m_inventoryId);
    m_unlockedItems = Vexmoor::GetList<std::string>(UNLOCKED_KEY, m_inventoryId);

    const std::string oldEquipped = Vexmoor::GetString(OLD_EQUIPPED_KEY, "", m_inventoryId);
    if (!oldEquipped.empty()) {
        // Equip accepts only unlocked ids and, through Save, writes all four lists, so every list
        // must be loaded before this. It can also send ItemEquipped during the set-up.
        Equip(oldEquipped);
        VXCore::Zuvadiri::Core()->DeleteKey(OLD_EQUIPPED_KEY, m_inventoryId);
    }

    if (m_unlockedItems.empty()) {
        // A first run; or a list that could not be read, while the others still hold the defaults
        // and what is worn, which was unlocked.
        m_unlockedItems = defaultItems;
        // With defaults {a} and {a, b} worn, the unlocked list becomes {a, b}.
        AddEachMissing(m_unlockedItems, m_equippedItems);
        AddEachMissing(m_seenItems, defaultItems);
    }
    // Holds on later runs too, so the effect of UnEquipAll lasts until the next set-up if there
    // are default items.
    if (m_equippedItems.empty()) {
        m_equippedItems = defaultItems;
    }
    Save();
}

void ItemInventory::ConfigureSystem(
    std::span<const AssetRef<InventoryItemData>> defaultItems, const std::string& inventoryID)
{
    Ids ids;
    for (const AssetRef<InventoryItemData>& item : defaultItems) {
        // Every reference in the list must be set, as it is followed untested.
        ids.push_back(item->clientID);
    }
    ConfigureSystem(ids, inventoryID);
}

void ItemInventory::ConfigureSystem(
    const InventoryItemData& defaultItem, const std::string& inventoryID)
{
    ConfigureSystem(Ids { defaultItem.clientID }, inventoryID);
}

void ItemInventory::UnlockItem(std::string clientID)
{
    if (clientID.empty() || HasUnlockedItem(clientID)) {
        return;
    }
    m_unlockedItems.push_back(clientID);
    m_seenItems.push_back(clientID);
    // Sent before the save, unlike in Equip: a listener finds the item in the lists, but this
    // change is not yet written.
    SendItemUnlockedEvent(clientID, m_inventoryId);
    Save();
}

void ItemInventory::Equip(std::string clientID)
{
    if (HasUnlockedItem(clientID) && !HasEquippedItem(clientID)) {
        m_equippedItems.push_back(clientID);
        Save();
        SendItemEquippedEvent(clientID, m_inventoryId);
    }
}

void ItemInventory::UnEquip(std::string clientID)
{
    // An item that was locked while worn fails the first test, and stays on until it is unlocked
    // again or UnEquipAll runs.
    if (HasUnlockedItem(clientID) && std::erase(m_equippedItems, clientID) > 0) {
        Save();
        SendItemUnEquippedEvent(clientID, m_inventoryId);
    }
}

void ItemInventory::UnEquipAll()
{
    m_equippedItems.clear();
    Save();
}

void ItemInventory::SkipItemWithClientID(std::string clientID)
{
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        // Repeated skips are added again, so NumberOfCosmeticsSkipped counts skips and not
        // different items. Unlocking the item later does not take it off this list.
        m_skippedItems.push_back(clientID);
        m_seenItems.push_back(clientID);
        SendItemSkippedEvent(clientID, m_inventoryId);
    }
    Save();
}

void ItemInventory::LockItemWithClientId(std::string clientID)
{
    // The skipped and seen lists keep the id.
    if (std::erase(m_unlockedItems, clientID) > 0) {
        Save();
    }
}

void ItemInventory::RemoveFromSeenItems(std::string clientID)
{
    // Only the first match goes: an id that was skipped once and then unlocked was added twice, so
    // one entry stays.
    const auto seen = std::ranges::find(m_seenItems, clientID);
    if (seen != m_seenItems.end()) {
        m_seenItems.erase(seen);
    }
}

void ItemInventory::ClearSkippedItems()
{
    m_skippedItems.clear();
    Save();
}

bool ItemInventory::HasUnlockedItem(std::string_view clientID) const
{
    return Holds(m_unlockedItems, clientID);
}

bool ItemInventory::HasEquippedItem(std::string_view clientID) const
{
    return Holds(m_equippedItems, clientID);
}

bool ItemInventory::HasSkippedItem(std::string_view clientID) const
{
    return Holds(m_skippedItems, clientID);
}

void ItemInventory::Save() const
{
    Vexmoor::SetList(UNLOCKED_KEY, m_unlockedItems, m_inventoryId);
    Vexmoor::SetList(EQUIPPED_KEY, m_equippedItems, m_inventoryId);
    Vexmoor::SetList(SKIPPED_KEY, m_skippedItems, m_inventoryId);
    Vexmoor::SetList(SEEN_KEY, m_seenItems, m_inventoryId);
    // Comes last, after all four lists have been handed over.
    Vexmoor::Save();
}

} // namespace VXGameplay
