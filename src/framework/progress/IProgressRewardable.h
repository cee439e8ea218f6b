#pragma once

#include "engine/assets/Assets.h"

namespace VXGameplay {
class InventoryItemData;
}

namespace VXGameCore {

/// A source of items that are handed out, one after another, as rewards for progress.
class IProgressRewardable {
public:
    virtual ~IProgressRewardable() = default;

    virtual bool HasUnlockedAllProgressRewardItems() const = 0;
    /// None when there is nothing left to offer.
    virtual AssetRef<VXGameplay::InventoryItemData> GetNextProgressRewardUnlock() const = 0;
    virtual void UnlockItemWithClientId(const std::string& clientID, bool equip) = 0;
    virtual void SkipItemWithClientId(const std::string& clientID) = 0;
};

} // namespace VXGameCore
