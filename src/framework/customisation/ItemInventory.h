#pragma once

#include "engine/base/Event.h"
#include "framework/customisation/ObjectCustomisationData.h"

namespace VXGameplay {

/// Which items, by id, the player has unlocked, equipped, skipped and seen. Every change but
/// `RemoveFromSeenItems` is saved at once.
class ItemInventory {
public:
    using Ids = std::vector<std::string>;
    /// The item's id, then the inventory's.
    using StringDelegate = Event<const std::string&, const std::string&>;

    static inline StringDelegate ItemEquipped;
    static inline StringDelegate ItemUnEquipped;
    static inline StringDelegate ItemUnlocked;
    static inline StringDelegate ItemSkipped;

    static void SendItemEquippedEvent(const std::string& itemId, const std::string& inventoryId)
    {
        ItemEquipped.Send(itemId, inventoryId);
    }
    static void SendItemUnEquippedEvent(const std::string& itemId, const std::string& inventoryId)
    {
        ItemUnEquipped.Send(itemId, inventoryId);
    }
    static void SendItemUnlockedEvent(const std::string& itemId, const std::string& inventoryId)
    {
        ItemUnlocked.Send(itemId, inventoryId);
    }
    static void SendItemSkippedEvent(const std::string& itemId, const std::string& inventoryId)
    {
        ItemSkipped.Send(itemId, inventoryId);
    }

    /// Loads the saved lists. The default items are granted on the first run, and equipped whenever
    /// nothing else is.
    void ConfigureSystem(const Ids& defaultItems, const std::string& inventoryID);
    void ConfigureSystem(
        std::span<const AssetRef<InventoryItemData>> defaultItems, const std::string& inventoryID);
    void ConfigureSystem(const InventoryItemData& defaultItem, const std::string& inventoryID);

    // Ids are taken by value, since a caller's may lie in the very list that changes.
    void UnlockItem(std::string clientID);
    /// Only what is unlocked can be equipped or unequipped.
    void Equip(std::string clientID);
    void UnEquip(std::string clientID);
    /// Sends no event.
    void UnEquipAll();
    /// The player passed it over when it was offered as a reward.
    void SkipItemWithClientID(std::string clientID);
    /// Sends no event, and leaves the item equipped.
    void LockItemWithClientId(std::string clientID);
    void RemoveFromSeenItems(std::string clientID);
    void ClearSkippedItems();

    bool HasUnlockedItem(std::string_view clientID) const;
    bool HasEquippedItem(std::string_view clientID) const;
    bool HasSkippedItem(std::string_view clientID) const;
    int NumberOfItemsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    const Ids& GetUnlockedItems() const { return m_unlockedItems; }
    const Ids& GetEquippedItems() const { return m_equippedItems; }
    const Ids& GetSeenItems() const { return m_seenItems; }

    void Save() const;

private:
    std::string m_inventoryId;
    Ids m_unlockedItems;
    Ids m_skippedItems;
    /// Unlocked or skipped.
    Ids m_seenItems;
    Ids m_equippedItems;
};

} // namespace VXGameplay
