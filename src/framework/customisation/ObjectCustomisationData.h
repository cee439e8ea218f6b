#pragma once

#include "core/localisation/TextKey.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/render/Sprite.h"

namespace VXGameplay {

/// Anything that an `ItemInventory` can hold.
class InventoryItemData : public ConfigAsset {
public:
    /// Unique among all items.
    std::string clientID;
    AssetRef<Sprite> displayImage;

    CONFIG(InventoryItemData, ConfigAsset, clientID, displayImage);
};

/// One tab of cosmetics, such as the skins of one weapon.
class ObjectCustomisationCategoryData : public ConfigAsset {
public:
    std::string clientID;
    AssetRef<Sprite> displayImage;
    TextKey displayText;
    bool multiEquipInSameCategory = false;
    /// Of each random unlock in turn. The last one repeats.
    std::vector<int> randomUnlockPrices;

    CONFIG(ObjectCustomisationCategoryData, ConfigAsset, clientID, displayImage, displayText,
        multiEquipInSameCategory, randomUnlockPrices);
};

/// One look that the player can own and equip. Remote settings may change all of its own fields.
class ObjectCustomisationItemData : public InventoryItemData {
public:
    AssetRef<ObjectCustomisationCategoryData> category;
    int price = 0;
    /// Unlocked by a video in place of money.
    bool isRewardVideo = false;
    /// Owned and equipped from the first run.
    bool isDefault = false;
    /// Won only by a random unlock of its category.
    bool isRandomUnlock = false;

    CONFIG(ObjectCustomisationItemData, InventoryItemData, category, price, isRewardVideo,
        isDefault, isRandomUnlock);
};

using CosmeticCategory = AssetRef<ObjectCustomisationCategoryData>;
using CosmeticItem = AssetRef<ObjectCustomisationItemData>;

struct ObjectCustomisationAdLocations {
    static constexpr const char* UNLOCK_ITEM = "reward_cosmetic";
};

} // namespace VXGameplay
