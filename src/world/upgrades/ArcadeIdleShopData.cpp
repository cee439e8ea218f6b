/*
 * Maps the upgrade types set in the shop's data to the string ids of ProjectUpgrades, and its text
 * keys to localised titles. The enum's numeric value is the index into the id table, so a type
 * added or moved in `UpgradeType` needs the same change there; an entry too few still compiles and
 * leaves an empty id at the end.
 */
#include "world/upgrades/ArcadeIdleShopData.h"

#include "core/facade/Vexmoor.h"
#include "world/economy/ProjectUpgrades.h"

#include <array>

namespace {

/// In the order of `UpgradeType`.
constexpr std::array<std::string_view, static_cast<size_t>(ArcadeIdleShopData::UpgradeType::COUNT)>
    UPGRADE_IDS {
        ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_1,
        ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_2,
        ProjectUpgrades::UPGRADE_ASSISTANT_PURCHASE_3,
        ProjectUpgrades::UPGRADE_CASHIER_PURCHASE_1,
        ProjectUpgrades::UPGRADE_ASSISTANT_CAPACITY,
        ProjectUpgrades::UPGRADE_ASSISTANT_SPEED,
        ProjectUpgrades::UPGRADE_PLAYER_CARRY_CAPACITY,
        ProjectUpgrades::UPGRADE_PRODUCTION_SPEED,
        ProjectUpgrades::VENDING_MACHINE_STOCK,
        ProjectUpgrades::VENDING_MACHINE_SPEED,
        ProjectUpgrades::CUSTOMER_CAPACITY,
        ProjectUpgrades::CUSTOMER_SPEED,
        ProjectUpgrades::VIP_POPULARITY,
    };

} // namespace

std::string ArcadeIdleShopData::UpgradeItemData::GetUpgradeID(UpgradeType overrideType) const
{
    const auto index =
        static_cast<size_t>(overrideType == UpgradeType::COUNT ? upgradeType : overrideType);
    // Reached by an item whose own type is `COUNT`, among others: it gets the production speed id
    // instead of a read past the table's end.
    if (index >= UPGRADE_IDS.size()) {
        return std::string(ProjectUpgrades::UPGRADE_PRODUCTION_SPEED);
    }
    return std::string(UPGRADE_IDS[index]);
}

std::string ArcadeIdleShopData::ShopUpgradeSectionData::GetLocalisedSubSectionName() const
{
    // ArcadeIdleShopSubTitle hides itself for the empty result.
    return subSectionName.empty() ? "" : Vexmoor::GetLocalisedText(subSectionName);
}

std::string ArcadeIdleShopData::GetLocalisedSectionName() const
{
    return Vexmoor::GetLocalisedText(sectionName);
}
