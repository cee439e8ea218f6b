/*
 * Keeps the cosmetics catalogue, answers what the player owns, wears and can afford, and changes
 * that state. Init copies the authored lists, which look-ups by id use from then on; Start and
 * later settings updates refresh the lists on offer and then set up the inventory. A valid unlock
 * or skip ends by checking whether skipped rewards are due again, and a valid equip ends with an
 * ItemEquipped event. Both sets of lists refer to the same assets, so a remote price written
 * through one is seen through the other.
 */
#include "framework/customisation/ObjectCustomisationManager.h"

#include "analytics/schemas/ShopCosmeticAnalytics.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"

namespace VXGameplay {

namespace {

using Items = ObjectCustomisationManager::Items;
using ListExtensions::VXFindFirstOrDefault;
using ListExtensions::VXWhere;

constexpr std::string_view RANDOM_UNLOCK_INDEX_KEY = "object_customisation_random_unlock_index";
// Older saves hold these lists for each category.
constexpr std::string_view OLD_UNLOCKED_KEY = "vxgameplay_object_customisation_unlocked_items";
constexpr std::string_view OLD_EQUIPPED_KEY = "vxgameplay_object_customisation_equipped_items";

Ref<VXGameCore::BaseBank> Bank()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
}

template <class Data>
AssetRef<Data> FindById(const std::vector<AssetRef<Data>>& list, std::string_view clientID)
{
    return VXFindFirstOrDefault(list, [&](const auto& data) { return data->clientID == clientID; });
}

} // namespace

void ObjectCustomisationManager::CheckContent() const
{
    // Later code reads through these entries without a null check, FindById and the category sort
    // among them, so incomplete content has to stop here.
    const auto isWhole = [](const CosmeticItem& item) { return item && item->category; };
    if (!ListExtensions::AreAllItemsValid(m_categoryOrder)
        || !std::ranges::all_of(m_itemsOrder, isWhole)
        || !std::ranges::all_of(m_progressRewardList, isWhole)) {
        throw ContentError("no entry may be null, and every item needs a category");
    }
}

void ObjectCustomisationManager::Init()
{
    // The copies must be taken before any remote update: UpdateDataFromServer clears the ordered
    // lists and then looks up its categories and items here.
    m_rawListCategories = m_categoryOrder;
    m_rawListItems = m_itemsOrder;
    // A reward need not be among the items on offer. Adding it here lets FindItem resolve it,
    // without which its id would be refused for unlocking and skipping.
    if (m_useLocalData) {
        for (const CosmeticItem& reward : m_progressRewardList) {
            ListExtensions::AddIfUnique(m_rawListItems, reward);
        }
    }
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &ObjectCustomisationManager::OnSettingsUpdated);
}

void ObjectCustomisationManager::Start()
{
    OnSettingsUpdated();
}

// Runs at start and again on each settings update, so its steps have to bear repetition. The
// catalogue comes first, because the default ids and the categories to migrate are read from it.
void ObjectCustomisationManager::OnSettingsUpdated()
{
    if (!m_useLocalData) {
        UpdateDataFromServer();
    }
    SetupInventory();
}

void ObjectCustomisationManager::UpdateDataFromServer()
{
    const auto* gameSettings = Vexmoor::GetGameSettings();
    // Leaving before the lists are cleared keeps the previous catalogue, and SetupInventory then
    // works on that one.
    if (!gameSettings) {
        Debugger::Error("Object customisation settings are null");
        return;
    }
    const auto& settings = gameSettings->objectCustomisationSettings;

    m_categoryOrder.clear();
    m_itemsOrder.clear();
    for (const auto& remoteCategory : settings.categoryData) {
        const CosmeticCategory category = FindCategory(remoteCategory.clientID);
        // Without a local category, none of the remote items listed under it are read either.
        if (!category) {
            Debugger::Error(remoteCategory.clientID + " doesn't match any local category");
            continue;
        }
        category->randomUnlockPrices.assign(
            remoteCategory.randomUnlockPrices.begin(), remoteCategory.randomUnlockPrices.end());
        for (const auto& remoteItem : remoteCategory.itemData) {
            const CosmeticItem item = FindItem(remoteItem.clientID);
            if (!item) {
                Debugger::Error(remoteItem.clientID + " doesn't match any local item");
                continue;
            }
            // These values overwrite the authored asset. An item that the settings leave out keeps
            // its former values and can still be found by id, but it is no longer on offer.
            item->price = remoteItem.price;
            item->isDefault = remoteItem.isDefault;
            item->isRewardVideo = remoteItem.isRewardVideo;
            item->isRandomUnlock = remoteItem.isRandomUnlock;
            item->category = category;
            m_itemsOrder.push_back(item);
        }
        m_categoryOrder.push_back(category);
    }
    SortByCategoryOrder();

    m_progressRewardList.clear();
    for (const std::string& clientID : settings.progressRewardList) {
        // Ids without a match are dropped, so the list holds no null and its size counts only
        // rewards that exist. OfferSkippedRewardsAgain relies on that size.
        if (const CosmeticItem reward = FindItem(clientID)) {
            m_progressRewardList.push_back(reward);
        }
    }
}

// Removes repeated categories, then groups the items by category. With remote categories A, B, A
// holding a1, b1 and a2, the categories become A, B; the items have indices 0, 1, 0 and end as a1,
// a2, b1. The sort is stable, so items of one category keep their given order.
void ObjectCustomisationManager::SortByCategoryOrder()
{
    for (const CosmeticCategory& category : std::exchange(m_categoryOrder, {})) {
        if (category->clientID.empty()) {
            Debugger::Error("One category data is missing the client ID");
        }
        if (!ListExtensions::AddIfUnique(m_categoryOrder, category)) {
            Debugger::Error("Dupped category " + category->clientID);
        }
    }
    std::ranges::stable_sort(m_itemsOrder, {},
        [this](const CosmeticItem& item) { return GetIndexOfCategory(item->category); });
}

void ObjectCustomisationManager::SetupInventory()
{
    ItemInventory::Ids defaultIds;
    for (const CosmeticItem& item : m_itemsOrder) {
        if (item->isDefault) {
            defaultIds.push_back(item->clientID);
        }
    }
    m_inventory.ConfigureSystem(defaultIds, OBJECT_CUSTOMISATION_INVENTORY_ID);

    // The loop runs over a copy because it removes entries from the inventory's own list. Ids that
    // are not rewards have to go, since OfferSkippedRewardsAgain compares the number of seen ids
    // with the number of rewards. An id that matches no item gives null, which is not in the
    // reward list, so it goes as well.
    for (const std::string& seen : ItemInventory::Ids(m_inventory.GetSeenItems())) {
        if (!IsProgressReward(FindItem(seen))) {
            m_inventory.RemoveFromSeenItems(seen);
        }
    }
    for (const CosmeticCategory& category : m_categoryOrder) {
        MigrateOldSaves(category->clientID);
    }
}

// Moves one category's old lists into the inventory. Each key is deleted once read, because this
// runs on every settings update: equipping the same list again would toggle items of a multi-equip
// category back off. Old equipped ids that match no item are ignored by EquipCustomisation.
void ObjectCustomisationManager::MigrateOldSaves(const std::string& categoryId)
{
    for (const std::string& id : Vexmoor::GetList<std::string>(OLD_UNLOCKED_KEY, categoryId)) {
        m_inventory.UnlockItem(id);
    }
    VXCore::Zuvadiri::Core()->DeleteKey(OLD_UNLOCKED_KEY, categoryId);
    for (const std::string& id : Vexmoor::GetList<std::string>(OLD_EQUIPPED_KEY, categoryId)) {
        EquipCustomisationWithClientId(id);
    }
    VXCore::Zuvadiri::Core()->DeleteKey(OLD_EQUIPPED_KEY, categoryId);
}

// Sets the tab and the force flag together. The overload without the flag changes only the tab and
// leaves an earlier force in place.
void ObjectCustomisationManager::SetTabToUse(CosmeticCategory data, bool force)
{
    m_tabToUse = std::move(data);
    m_forceTab = force;
}

CosmeticItem ObjectCustomisationManager::FindItem(std::string_view clientID) const
{
    return FindById(m_rawListItems, clientID);
}

CosmeticCategory ObjectCustomisationManager::FindCategory(std::string_view clientID) const
{
    return FindById(m_rawListCategories, clientID);
}

bool ObjectCustomisationManager::IsClientIDValid(std::string_view clientID) const
{
    // The empty id is refused first, so that an item whose id was left blank cannot match it.
    return !clientID.empty() && FindItem(clientID);
}

int ObjectCustomisationManager::GetPrice(std::string_view clientID) const
{
    const CosmeticItem item = FindItem(clientID);
    return item ? item->price : BACK_UP_COST;
}

bool ObjectCustomisationManager::IsVideoReward(std::string_view clientID) const
{
    const CosmeticItem item = FindItem(clientID);
    return item && item->isRewardVideo;
}

AssetRef<Sprite> ObjectCustomisationManager::GetItemDisplayImage(std::string_view clientID) const
{
    const CosmeticItem item = FindItem(clientID);
    return item ? item->displayImage : nullptr;
}

int ObjectCustomisationManager::GetIndexOfCategory(const CosmeticCategory& category) const
{
    const auto found = std::ranges::find(m_categoryOrder, category);
    // Callers use the sign to ask whether a category is on offer. In the sort, a category outside
    // the list would place its items first.
    return found == m_categoryOrder.end() ? -1 : static_cast<int>(found - m_categoryOrder.begin());
}

bool ObjectCustomisationManager::IsItemMultiEquip(const CosmeticItem& itemData) const
{
    return itemData->category && itemData->category->multiEquipInSameCategory;
}

bool ObjectCustomisationManager::IsProgressReward(const CosmeticItem& itemData) const
{
    return ListExtensions::Contains(m_progressRewardList, itemData);
}

bool ObjectCustomisationManager::IsProgressRewardSkipped(const CosmeticItem& itemData) const
{
    return m_inventory.HasSkippedItem(itemData->clientID);
}

Items ObjectCustomisationManager::GetEquippedItems() const
{
    Items equipped;
    for (const std::string& clientID : GetEquippedItemsClientIDs()) {
        // The inventory stores plain ids, so those that match no authored item are left out and
        // the result holds no null.
        if (IsClientIDValid(clientID)) {
            equipped.push_back(FindItem(clientID));
        }
    }
    return equipped;
}

// Covers only what is on offer, default items included, whatever the display setting says.
Items ObjectCustomisationManager::ItemsOf(const CosmeticCategory& category) const
{
    return VXWhere(
        m_itemsOrder, [&](const CosmeticItem& item) { return item->category == category; });
}

Items ObjectCustomisationManager::GetDataForCategory(const CosmeticCategory& category) const
{
    return VXWhere(ItemsOf(category),
        [this](const CosmeticItem& item) { return m_showDefaultItems || !item->isDefault; });
}

Items ObjectCustomisationManager::GetLockedItems(const CosmeticCategory& itemCategory) const
{
    return VXWhere(GetDataForCategory(itemCategory),
        [this](const CosmeticItem& item) { return !HasUnlocked(item->clientID); });
}

std::map<CosmeticCategory, Items> ObjectCustomisationManager::GetRandomItems() const
{
    // Ownership is not looked at, so the outfit may contain locked items. Categories without items
    // get no entry.
    std::map<CosmeticCategory, Items> outfit;
    for (const CosmeticCategory& category : m_categoryOrder) {
        Items items = ItemsOf(category);
        if (items.empty()) {
            continue;
        }
        ListExtensions::Shuffle(items);
        // Cutting a shuffled list picks items without repeats. Where several may be worn the range
        // starts at 0, so an entry can be an empty list.
        items.resize(category->multiEquipInSameCategory
                ? Random::Range(0, ListExtensions::Count(items))
                : 1);
        outfit[category] = std::move(items);
    }
    return outfit;
}

bool ObjectCustomisationManager::CanAfford(std::string_view clientID, bool includeRV) const
{
    // For a video item the bank is not asked: the answer is simply includeRV. An unknown id is no
    // video item and is tested against BACK_UP_COST, so it counts as affordable when the bank can
    // cover 500.
    return IsVideoReward(clientID) ? includeRV : Bank()->CanAfford(GetPrice(clientID));
}

bool ObjectCustomisationManager::CanBuy(const CosmeticItem& item) const
{
    // CanAfford is called without includeRV, which is what rules out video items.
    return !HasUnlocked(item->clientID) && !IsProgressReward(item) && CanAfford(item->clientID);
}

bool ObjectCustomisationManager::CanAffordAnyItem(bool includeRV) const
{
    return std::ranges::any_of(m_itemsOrder, [&](const CosmeticItem& item) {
        return !HasUnlocked(item->clientID) && !IsProgressReward(item)
            && CanAfford(item->clientID, includeRV);
    });
}

bool ObjectCustomisationManager::CanAffordItemInCategory(
    const CosmeticCategory& category, bool includeRV) const
{
    // Video items are decided before CanBuy, which would turn them down regardless of includeRV.
    return std::ranges::any_of(GetLockedItems(category),
        [&](const CosmeticItem& item) { return item->isRewardVideo ? includeRV : CanBuy(item); });
}

CosmeticItem ObjectCustomisationManager::FindMostExpensiveAffordableItem() const
{
    CosmeticItem dearest;
    for (const CosmeticCategory& category : m_categoryOrder) {
        for (const CosmeticItem& item : GetLockedItems(category)) {
            // Starting from -1 lets a free item win when nothing dearer is affordable, and the
            // strict comparison keeps the first of equals. Prices 0, 300, 300 give the first 300.
            // With nothing to buy the result is null.
            if (CanBuy(item) && item->price > (dearest ? dearest->price : -1)) {
                dearest = item;
            }
        }
    }
    return dearest;
}

std::optional<int> ObjectCustomisationManager::GetRandomUnlockPrice(
    const CosmeticCategory& categoryData) const
{
    // The empty list must be caught here, as the clamp below would otherwise have an upper bound
    // of -1 and there would be no price to index.
    if (!categoryData || categoryData->randomUnlockPrices.empty()) {
        return std::nullopt;
    }
    const std::vector<int>& prices = categoryData->randomUnlockPrices;
    const int unlocks = Vexmoor::GetInt(RANDOM_UNLOCK_INDEX_KEY, 0, categoryData->clientID);
    // The stored count of unlocks is the index. With prices 100, 200, 300, a count of 0 gives 100,
    // 2 gives 300, and 5 is clamped to 2 and gives 300 again.
    return prices[Maths::Clamp(unlocks, 0, ListExtensions::Count(prices) - 1)];
}

// The count is kept per category. Call it once for each completed unlock, after the price has been
// read, because GetRandomUnlockPrice moves on at once.
void ObjectCustomisationManager::CountRandomUnlock(const CosmeticCategory& categoryData)
{
    Vexmoor::IncrementAndSetInt(RANDOM_UNLOCK_INDEX_KEY, 0, categoryData->clientID);
    Vexmoor::Save();
}

bool ObjectCustomisationManager::CanAffordRandomUnlock(const CosmeticCategory& categoryData) const
{
    const std::optional<int> price = GetRandomUnlockPrice(categoryData);
    // A price alone is not enough: some random item of the category must still be locked. The
    // screen asks for more, as it also applies its own minimum number of candidates.
    return price && Bank()->CanAfford(*price)
        && std::ranges::any_of(ItemsOf(categoryData), [this](const CosmeticItem& item) {
               return item->isRandomUnlock && !HasUnlocked(item->clientID);
           });
}

bool ObjectCustomisationManager::CanAffordAnyRandomUnlock() const
{
    return std::ranges::any_of(m_categoryOrder,
        [this](const CosmeticCategory& category) { return CanAffordRandomUnlock(category); });
}

void ObjectCustomisationManager::PurchaseCustomisation(const CosmeticItem& itemData, bool equip)
{
    UnlockCustomisation(itemData, equip);
    // Sent after the unlock, so that listeners asking the manager already find the item owned.
    ObjectCustomisationEvents::SendItemPurchased(itemData);
}

void ObjectCustomisationManager::UnlockCustomisation(const CosmeticItem& itemData, bool equip)
{
    UnlockCustomisationWithClientID(itemData->clientID, equip);
    // Price and balance are read at this moment, so a caller that charges the player should do so
    // first for the balance to include the payment. Saturate keeps a balance too large for an int
    // at the limit of the range.
    ShopCosmeticAnalytics(itemData->clientID,
        itemData->category ? itemData->category->clientID : "", itemData->price,
        Maths::Saturate<int>(Bank()->FetchCurrentMoney()), itemData->isRewardVideo,
        itemData->isRandomUnlock)
        .Close();
}

// Unlocks by id alone, with neither analytics nor a purchase event. If equip is set for an item of
// a multi-equip category that is already worn, it is taken off, because equipping toggles there.
void ObjectCustomisationManager::UnlockCustomisationWithClientID(
    const std::string& clientID, bool equip)
{
    if (!IsClientIDValid(clientID)) {
        Debugger::Error(clientID + "  is not a valid unlock id");
        return;
    }
    m_inventory.UnlockItem(clientID);
    if (equip) {
        EquipCustomisationWithClientId(clientID);
    }
    OfferSkippedRewardsAgain();
}

void ObjectCustomisationManager::SkipCustomisationWithClientID(const std::string& clientID)
{
    if (!IsClientIDValid(clientID)) {
        Debugger::Error(clientID + "  is not a valid client id to skip");
        return;
    }
    m_inventory.SkipItemWithClientID(clientID);
    OfferSkippedRewardsAgain();
}

void ObjectCustomisationManager::OfferSkippedRewardsAgain()
{
    // Acts only when as many ids have been seen as there are rewards. With three rewards, all seen
    // and one of them skipped, that one leaves the seen list and two remain. The skip marks are
    // cleared last because the loop still reads them.
    if (m_inventory.GetSeenItems().size() != m_progressRewardList.size()) {
        return;
    }
    for (const CosmeticItem& reward : m_progressRewardList) {
        if (IsProgressRewardSkipped(reward)) {
            m_inventory.RemoveFromSeenItems(reward->clientID);
        }
    }
    m_inventory.ClearSkippedItems();
}

// Applies the wearing rules but does not check ownership. Null is accepted, which is how
// EquipCustomisationWithClientId copes with an unknown id.
void ObjectCustomisationManager::EquipCustomisation(const CosmeticItem& itemData)
{
    if (!itemData || !IsClientIDValid(itemData->clientID)) {
        return;
    }
    bool isPutOn = true;
    // The one-item rule is tested first and so overrides a category that allows several.
    if (m_equipAsSingleCategory) {
        m_inventory.UnEquipAll();
    } else if (IsItemMultiEquip(itemData)) {
        // The state has to be read before UnEquip changes it. A worn item gives false and stays
        // off; one not worn gives true and is put on below.
        isPutOn = !HasEquipped(itemData->clientID);
        m_inventory.UnEquip(itemData->clientID);
    } else {
        // The item itself is among those taken off when it is on offer. Equip puts it back, so
        // choosing a worn item again leaves it on.
        for (const CosmeticItem& rival : ItemsOf(itemData->category)) {
            m_inventory.UnEquip(rival->clientID);
        }
    }
    if (isPutOn) {
        m_inventory.Equip(itemData->clientID);
    }
    ObjectCustomisationEvents::SendItemEquipped(itemData);
}

bool ObjectCustomisationManager::HasUnlockedAllProgressRewardItems() const
{
    // An empty reward list counts as all unlocked.
    return std::ranges::all_of(m_progressRewardList,
        [this](const CosmeticItem& reward) { return HasUnlocked(reward->clientID); });
}

AssetRef<InventoryItemData> ObjectCustomisationManager::GetNextProgressRewardUnlock() const
{
    CosmeticItem firstSkipped;
    // Takes the first reward that is neither unlocked, skipped nor worn, and falls back on the
    // first skipped one. With A unlocked, B skipped and C untouched the answer is C; once C is
    // unlocked too, it is B. Null means that nothing is left to offer.
    for (const CosmeticItem& reward : m_progressRewardList) {
        if (HasUnlocked(reward->clientID)) {
            continue;
        }
        if (IsProgressRewardSkipped(reward)) {
            firstSkipped = firstSkipped ? firstSkipped : reward;
        } else if (!HasEquipped(reward->clientID)) {
            return reward;
        }
    }
    return firstSkipped;
}

} // namespace VXGameplay
