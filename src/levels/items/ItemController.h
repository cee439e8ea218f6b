#pragma once

#include "levels/characters/ModelSwapper.h"
#include "levels/data/MinigameData.h"
#include "levels/data/ShopItemData.h"

class MeshOutline;

/// A place in a stage where an item is shown. It builds the model of the record that it is given,
/// and can outline it.
class ItemController : public ModelSwapper {
public:
    const AssetRef<ShopItemData>& Data() const { return m_shopItemData; }
    /// None takes the model away.
    void SetData(AssetRef<ShopItemData> data);
    /// Keeps a model that is already the right one. Either way its outline is hidden.
    virtual void ProcessData();

    void SetOutlineVisibility(bool isVisible);

    bool IsRejected() const { return m_isRejected; }
    /// Sends `ShopItemRejected` whatever the value.
    void SetRejected(bool isRejected);

private:
    AssetRef<ShopItemData> m_shopItemData;
    Ref<MeshOutline> m_outline;
    bool m_isRejected = false;

    COMPONENT(ItemController, ModelSwapper, m_shopItemData);
};

/// The item on the counter that the customer offers for sale.
class BuyingItemController : public ItemController {
    COMPONENT(BuyingItemController, ItemController);
};

/// Poses its item as another minigame would.
class ItemOrientationOverriddenController : public ItemController {
public:
    void ProcessData() override;

private:
    AssetRef<MinigameData> m_overriddenPivotData;

    COMPONENT(ItemOrientationOverriddenController, ItemController, m_overriddenPivotData);
};
