#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "framework/customisation/ItemInventory.h"
#include "framework/progress/IProgressRewardable.h"

namespace VXGameplay {

/// The owner of the catalogue of cosmetics and of the player's inventory, and of the rules for
/// unlocking and equipping. Unless it is told to use local data, the remote settings decide which
/// of the authored items are on offer, in what order and at what price. It is ready once it has
/// started. It never charges the bank: callers do.
class ObjectCustomisationManager : public VXCore::SceneSingleton<ObjectCustomisationManager>,
                                   public VXGameCore::IProgressRewardable {
public:
    using Items = std::vector<CosmeticItem>;

    static constexpr const char* OBJECT_CUSTOMISATION_INVENTORY_ID = "ociid";
    /// The price of an id that matches no item.
    static constexpr int BACK_UP_COST = 500;

    void Start() override;
    void CheckContent() const override;

    const std::vector<CosmeticCategory>& Categories() const { return m_categoryOrder; }
    const CosmeticCategory& TabToUse() const { return m_tabToUse; }
    /// Whether the screen must open on `TabToUse`. It holds until it is set again.
    bool ForceTab() const { return m_forceTab; }
    void SetTabToUse(CosmeticCategory data) { m_tabToUse = std::move(data); }
    void SetTabToUse(CosmeticCategory data, bool force);

    // Look-ups among all that was authored, whether on offer or not.
    CosmeticItem FindItem(std::string_view clientID) const;
    CosmeticCategory FindCategory(std::string_view clientID) const;
    bool IsClientIDValid(std::string_view clientID) const;
    int GetPrice(std::string_view clientID) const;
    bool IsVideoReward(std::string_view clientID) const;
    AssetRef<Sprite> GetItemDisplayImage(std::string_view clientID) const;
    /// -1 for one that is not on offer.
    int GetIndexOfCategory(const CosmeticCategory& category) const;

    bool IsItemMultiEquip(const CosmeticItem& itemData) const;
    bool IsProgressReward(const CosmeticItem& itemData) const;
    bool IsProgressRewardSkipped(const CosmeticItem& itemData) const;
    /// No item waits for a level.
    int GetUnlockLevel(const CosmeticItem& /*data*/) const { return 0; }
    bool HasUnlocked(std::string_view clientID) const
    {
        return m_inventory.HasUnlockedItem(clientID);
    }
    bool HasEquipped(std::string_view clientID) const
    {
        return m_inventory.HasEquippedItem(clientID);
    }
    const ItemInventory::Ids& GetEquippedItemsClientIDs() const
    {
        return m_inventory.GetEquippedItems();
    }
    Items GetEquippedItems() const;

    /// The items to show. Default ones are left out unless they are to be shown.
    Items GetDataForCategory(const CosmeticCategory& category) const;
    Items GetLockedItems(const CosmeticCategory& itemCategory) const;
    /// An outfit: one item of each category, or some of one that allows several.
    std::map<CosmeticCategory, Items> GetRandomItems() const;

    // `includeRV` counts what a video unlocks as affordable.
    bool CanAfford(std::string_view clientID, bool includeRV = false) const;
    bool CanAffordAnyItem(bool includeRV = false) const;
    bool CanAffordItemInCategory(const CosmeticCategory& category, bool includeRV = false) const;
    CosmeticItem FindMostExpensiveAffordableItem() const;

    /// Of the category's next random unlock; none when it has no prices.
    std::optional<int> GetRandomUnlockPrice(const CosmeticCategory& categoryData) const;
    /// Moves the category on to its next price.
    void CountRandomUnlock(const CosmeticCategory& categoryData);
    bool CanAffordRandomUnlock(const CosmeticCategory& categoryData) const;
    bool CanAffordAnyRandomUnlock() const;

    /// Unlocks, and tells analytics and the listeners.
    void PurchaseCustomisation(const CosmeticItem& itemData, bool equip);
    /// Unlocks, and tells analytics.
    void UnlockCustomisation(const CosmeticItem& itemData, bool equip);
    void UnlockCustomisationWithClientID(const std::string& clientID, bool equip);
    void SkipCustomisationWithClientID(const std::string& clientID);
    /// Takes the item's rivals off. Where it has none, as its category allows several, it toggles.
    void EquipCustomisation(const CosmeticItem& itemData);
    void ToggleEquipped(const CosmeticItem& itemData) { EquipCustomisation(itemData); }
    void EquipCustomisationWithClientId(std::string_view clientID)
    {
        EquipCustomisation(FindItem(clientID));
    }

    bool HasUnlockedAllProgressRewardItems() const override;
    /// Those that were skipped come last.
    AssetRef<InventoryItemData> GetNextProgressRewardUnlock() const override;
    void UnlockItemWithClientId(const std::string& clientID, bool equip) override
    {
        UnlockCustomisationWithClientID(clientID, equip);
    }
    void SkipItemWithClientId(const std::string& clientID) override
    {
        SkipCustomisationWithClientID(clientID);
    }

private:
    void Init() override;
    void OnSettingsUpdated();
    void UpdateDataFromServer();
    void SortByCategoryOrder();
    void SetupInventory();
    void MigrateOldSaves(const std::string& categoryId);
    void OfferSkippedRewardsAgain();
    Items ItemsOf(const CosmeticCategory& category) const;
    /// Locked, sold for money, and within the player's means.
    bool CanBuy(const CosmeticItem& item) const;

    bool m_useLocalData = true;
    std::vector<CosmeticCategory> m_categoryOrder;
    Items m_itemsOrder;
    bool m_showDefaultItems = false;
    /// Only one item of the whole catalogue may be equipped.
    bool m_equipAsSingleCategory = false;
    Items m_progressRewardList;

    std::vector<CosmeticCategory> m_rawListCategories;
    Items m_rawListItems;
    ItemInventory m_inventory;
    CosmeticCategory m_tabToUse;
    bool m_forceTab = false;

    COMPONENT(ObjectCustomisationManager, SceneSingleton<ObjectCustomisationManager>,
        m_useLocalData, m_categoryOrder, m_itemsOrder, m_showDefaultItems, m_equipAsSingleCategory,
        m_progressRewardList);
};

} // namespace VXGameplay
