/*
 * Builds the list for one shop tab and clears it again. CreateItems takes the groups in their data
 * order, adds a title if at least one item may be shown, then a row for each such item.
 * Requirements are tested only at that moment, so an upgrade unlocked while the list is open
 * appears when the list is next built.
 */
#include "world/upgrades/ArcadeIdleShopSection.h"

#include "engine/ui/Text.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/upgrades/ArcadeIdleShopItem.h"

#include <algorithm>

void ArcadeIdleShopSubTitle::Config(std::string titleName)
{
    GetObject()->SetActive(!titleName.empty());
    m_titleText->SetText(std::move(titleName));
}

bool ArcadeIdleShopSection::CanSpawnUpgradeItem(const UpgradeItemData& itemData)
{
    const auto upgrades = VXGameplay::UpgradeManager::Instance();
    const auto isMet = [&](const ArcadeIdleShopData::UpgradeRequirementData& requirement) {
        // Looks up the required upgrade's id, not the item's own. With a minimum of 2, level 1
        // fails and level 2 passes; an unregistered upgrade fails at any level.
        const std::string id = itemData.GetUpgradeID(requirement.requiredUpgrade);
        return upgrades->IsRegistered(id) && upgrades->GetLevel(id) >= requirement.upgradeMinValue;
    };
    // Without `hasRequirement` the list of requirements is ignored. With it, an empty list keeps
    // the item out, because any_of is false for an empty range.
    return upgrades->IsRegistered(itemData.GetUpgradeID())
        && (!itemData.hasRequirement || std::ranges::any_of(itemData.requirements, isMet));
}

void ArcadeIdleShopSection::CreateItems(const ArcadeIdleShopData& shopData)
{
    for (const auto& group : shopData.shopSectionDatas) {
        if (CanSpawnAnyItemsInSection(group.upgradeDatas)) {
            m_subTitlePrefab.Instantiate(m_shopItemParent)
                ->Config(group.GetLocalisedSubSectionName());
        }
        for (const UpgradeItemData& item : group.upgradeDatas) {
            if (CanSpawnUpgradeItem(item)) {
                SpawnShopItem(item);
            }
        }
    }
}

bool ArcadeIdleShopSection::CanSpawnAnyItemsInSection(
    const std::vector<UpgradeItemData>& upgradeDatas)
{
    return std::ranges::any_of(upgradeDatas, CanSpawnUpgradeItem);
}

void ArcadeIdleShopSection::SpawnShopItem(const UpgradeItemData& itemData)
{
    m_shopItemPrefab.Instantiate(m_shopItemParent)->Config(itemData);
}

void ArcadeIdleShopSection::DeleteItems()
{
    for (const Ref<SceneObject>& row : m_shopItemParent->GetChildren()) {
        // Or it would keep its room in the list for the frame that is about to be drawn.
        row->SetActive(false);
        row->Destroy();
    }
}
