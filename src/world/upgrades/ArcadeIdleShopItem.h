#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "world/upgrades/ArcadeIdleShopData.h"

class Image;
class ShopItemButtonBase;
class Text;

/// A row of the upgrade shop: one upgrade, its level, and the ways to buy the next.
class ArcadeIdleShopItem : public BaseBehaviour {
public:
    void Config(const ArcadeIdleShopData::UpgradeItemData& itemData);
    const std::string& GetUpgradeID() const { return m_upgradeID; }

private:
    void OnMoneyValueChanged(int64_t total, const std::string& currencyID, int64_t change);
    void UpgradeUpgraded(const std::string& upgradeID);
    void SetLevelText();
    void RefreshAllShopItems();

    Ref<Image> m_icon;
    Ref<Text> m_shopItemName;
    Ref<Text> m_levelText;
    Ref<SceneObject> m_levelTextObject;
    Ref<ShopItemButtonBase> m_discountButtonBase;
    Ref<ShopItemButtonBase> m_normalPriceButtonBase;
    Ref<ShopItemButtonBase> m_rvFreeButtonBase;
    /// Takes the buttons' place at the last level.
    Ref<SceneObject> m_maxObject;
    std::string m_upgradeID;

    COMPONENT(ArcadeIdleShopItem, BaseBehaviour, m_icon, m_shopItemName, m_levelText,
        m_levelTextObject, m_discountButtonBase, m_normalPriceButtonBase, m_rvFreeButtonBase,
        m_maxObject);
};
