#pragma once

#include "core/localisation/TextKey.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/render/Sprite.h"
#include "world/economy/ArcadeIdleGameEnums.h"

#include <string>
#include <vector>

/// One tab of the upgrade shop: its upgrades, in titled groups.
class ArcadeIdleShopData : public ConfigAsset {
public:
    using UpgradeType = ArcadeIdleGameEnums::UpgradeType;

    struct UpgradeRequirementData {
        UpgradeType requiredUpgrade = UpgradeType::BUY_ASSISTANT_1;
        /// The level that it must have reached.
        int upgradeMinValue = 0;

        FIELDS(requiredUpgrade, upgradeMinValue);
    };

    struct UpgradeItemData {
        UpgradeType upgradeType = UpgradeType::BUY_ASSISTANT_1;
        AssetRef<Sprite> icon;
        bool hasRequirement = false;
        /// Any one of them will do.
        std::vector<UpgradeRequirementData> requirements;

        /// The upgrade manager's id of the type; `COUNT` stands for the item's own.
        std::string GetUpgradeID(UpgradeType overrideType = UpgradeType::COUNT) const;

        FIELDS(upgradeType, icon, hasRequirement, requirements);
    };

    struct ShopUpgradeSectionData {
        /// May be empty.
        TextKey subSectionName;
        std::vector<UpgradeItemData> upgradeDatas;

        std::string GetLocalisedSubSectionName() const;

        FIELDS(subSectionName, upgradeDatas);
    };

    TextKey sectionName;
    std::vector<ShopUpgradeSectionData> shopSectionDatas;

    std::string GetLocalisedSectionName() const;

    CONFIG(ArcadeIdleShopData, ConfigAsset, sectionName, shopSectionDatas);
};
