#pragma once

#include "core/localisation/TextKey.h"
#include "framework/customisation/ObjectCustomisationData.h"
#include "levels/flow/Minigame.h"

class CustomerController;
class ItemController;
class SellingCustomerData;
class SellingItemController;
class SellingStageData;
class ShopItemData;

/// The stage in which the player looks along the shelves for what a customer wishes for. The item
/// nearest the middle of the screen is in focus and can be offered; the right one ends the stage,
/// by way of the skin shop if it has skins.
class SellingMinigame : public Minigame {
public:
    /// From the middle of the screen, in screen widths.
    static constexpr float FOCUS_ITEM_THRESHOLD = 0.25f;
    static constexpr float CUSTOMIZATION_DELAY = 1;
    /// Degrees a frame.
    static constexpr float ROTATION_SPEED = 0.75f;
    static constexpr float FADE_BACK_TO_CUSTOMER_DELAY = 1;
    /// The item in focus grows by this on its shelf, so that it stands out from its neighbours.
    static constexpr float FOCUS_SCALE = 1.2f;
    /// Seconds in which an item all but reaches its size as focus comes or goes.
    static constexpr float FOCUS_SCALE_TIME = 0.1f;

    /// The accepted VIP's, or else the level's own; none outside a selling stage.
    static AssetRef<SellingStageData> FindStageData();
    /// Of the wished-for type, with every wished-for stat within its range.
    static bool CheckIsRightItem(const ShopItemData& item, const SellingCustomerData& wish);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ProcessStageData() override;
    void ProcessCustomStageData(const AssetRef<StageData>& stageData) override;
    void StartMinigame() override;

    Ref<::CustomerController> CustomerController() const { return m_customerController; }
    const std::vector<Ref<SellingItemController>>& ShelfItems() const
    {
        return m_sellingItemControllers;
    }
    Ref<SellingItemController> FocusedItem() const { return m_focusedItem; }
    /// The gun that the skin shop shows large: the sold one, or one of the tab in view. None
    /// outside the skin shop.
    Ref<SceneObject> SkinPreview() const { return m_isInSkinShop ? m_preview : nullptr; }

    /// Offers the item in focus, of which there must be one, and answers whether it was right.
    bool TrySellFocusedItem();

private:
    Routine RestoreFieldOfView();
    Ref<SellingItemController> FindFocusedItem() const;
    void ScaleToFocus();
    static float GetAbsCenteredViewPoint(Ref<SceneObject> object);
    void ShowFocus();
    void RejectFocusedItem();
    void SellFocusedItem();
    void ShowCustomization();
    void OnCategorySelected(const VXGameplay::CosmeticCategory& category);
    /// Spins the preview above the skin shop's sheet, as large as the room there allows.
    Routine PresentPreviewCO();
    void OnCustomisationScreenShown(bool isShown);
    Routine MinigameCompleteCO();
    Routine CelebrateCO();

    Ref<::CustomerController> m_customerController;
    /// The sold item, on the counter. Its parent is hidden until the sale.
    Ref<ItemController> m_itemController;
    std::vector<Ref<SellingItemController>> m_sellingItemControllers;
    std::vector<TextKey> m_wrongItemFlavourTexts;

    AssetRef<SellingStageData> m_stageData;
    Ref<SellingItemController> m_focusedItem;
    /// The sold item's model, out of its shelf while the skin shop is open.
    Ref<SceneObject> m_soldModel;
    /// A gun of another tab, made for the preview.
    Ref<SceneObject> m_otherModel;
    Ref<SceneObject> m_preview;
    float m_savedStartFov = 0;
    bool m_hasSkinShop = false;
    bool m_isInSkinShop = false;

    COMPONENT(SellingMinigame, Minigame, m_customerController, m_itemController,
        m_sellingItemControllers, m_wrongItemFlavourTexts);
};
