#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "world/upgrades/ArcadeIdleShopData.h"

class ArcadeIdleShopItem;
class Text;

/// The title over a group of rows in the upgrade shop.
class ArcadeIdleShopSubTitle : public BaseBehaviour {
public:
    /// An empty one takes no room.
    void Config(std::string titleName);

private:
    Ref<Text> m_titleText;

    COMPONENT(ArcadeIdleShopSubTitle, BaseBehaviour, m_titleText);
};

/// The upgrade shop's list. It shows the upgrades of one tab whose requirements are met as it is
/// built.
class ArcadeIdleShopSection : public BaseBehaviour {
public:
    using UpgradeItemData = ArcadeIdleShopData::UpgradeItemData;

    /// Also false for a hire that the settings do not list.
    static bool CanSpawnUpgradeItem(const UpgradeItemData& itemData);
    /// A group with nothing to show has no title either.
    static bool CanSpawnAnyItemsInSection(const std::vector<UpgradeItemData>& upgradeDatas);

    void CreateItems(const ArcadeIdleShopData& shopData);
    void DeleteItems();

private:
    void SpawnShopItem(const UpgradeItemData& itemData);

    Template<ArcadeIdleShopSubTitle> m_subTitlePrefab;
    Template<ArcadeIdleShopItem> m_shopItemPrefab;
    /// Holds nothing but the titles and the rows.
    Ref<SceneObject> m_shopItemParent;

    COMPONENT(
        ArcadeIdleShopSection, BaseBehaviour, m_subTitlePrefab, m_shopItemPrefab, m_shopItemParent);
};
