/*
 * Ties the shop's upgrades to their tuning and answers whether the player can buy them.
 * Registration pairs an id with its data and settings in UpgradeManager, and the questions about
 * buying rest on it, because an id that was not registered counts as not buyable. Prices pass
 * through one discount, so what is displayed and what is tested for can agree. Apart from this,
 * registering the player sets off the first tutorial stage after a short delay.
 */
#include "world/economy/ArcadeIdleManager.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "framework/bank/BaseBank.h"
#include "framework/timing/CoroutineUtils.h"
#include "framework/upgrades/UpgradeManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/economy/ProjectUpgrades.h"
#include "world/stations/StationInteractor.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"
#include "world/upgrades/ArcadeIdleShopData.h"

#include <algorithm>
#include <span>

using namespace ProjectUpgrades;
using VXGameplay::UpgradeData;
using VXGameplay::UpgradeManager;

namespace {

constexpr int FRAMES_BEFORE_FTUE = 3;

const VXZindle::ArcadeIdleShopSettings& ShopSettings()
{
    return Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleShopSettings;
}

void RegisterUpgrade(
    const char* id, const AssetRef<UpgradeData>& data, const VXZindle::UpgradeSettings& settings)
{
    // An upgrade without data is left out quietly; CanUpgrade then answers false for its id.
    if (data) {
        UpgradeManager::Instance()->Register(id, data, settings);
    }
}

// Entries are matched by position, so the three lists must keep the same order. The shortest one
// sets the end: 3 ids, 2 data assets and 3 settings register two hires.
void RegisterHires(std::span<const char* const> ids, std::span<const AssetRef<UpgradeData>> datas,
    std::span<const VXZindle::UpgradeSettings> settings)
{
    for (size_t i = 0; i < std::min({ ids.size(), datas.size(), settings.size() }); ++i) {
        RegisterUpgrade(ids[i], datas[i], settings[i]);
    }
}

} // namespace

// Goes by the id and not by the registered player, so it works before RegisterArcadeIdlePlayer has
// been called.
bool ArcadeIdleManager::IsPlayer(Ref<VXArcadeIdle::StationInteractor> interactor)
{
    return interactor->ClientId() == PLAYER_CLIENT_ID;
}

void ArcadeIdleManager::RegisterShopUpgrades()
{
    const VXZindle::ArcadeIdleShopSettings& shop = ShopSettings();
    RegisterHires(s_assistantPurchaseUpgradeIDs, m_upgradeDataAssistantPurchases,
        shop.assistantPurchaseSettings);
    RegisterHires(
        s_cashierPurchaseUpgradeIDs, m_upgradeDataCashierPurchases, shop.cashierPurchaseSettings);
    RegisterUpgrade(
        UPGRADE_ASSISTANT_SPEED, m_upgradeDataAssistantSpeed, shop.assistantSpeedSettings);
    RegisterUpgrade(
        UPGRADE_ASSISTANT_CAPACITY, m_upgradeDataAssistantCapacity, shop.assistantCapacitySettings);
    RegisterUpgrade(
        UPGRADE_PRODUCTION_SPEED, m_upgradeDataProductionSpeedSpeed, shop.productionSpeedSettings);
    RegisterUpgrade(
        UPGRADE_PLAYER_CARRY_CAPACITY, m_upgradeDataPlayerCapacity, shop.playerCapacitySettings);
    RegisterUpgrade(
        VENDING_MACHINE_SPEED, m_upgradeDataVendingSpeed, shop.vendingMachineSpeedSettings);
    RegisterUpgrade(
        VENDING_MACHINE_STOCK, m_upgradeDataVendingStock, shop.vendingMachineStockSettings);
    RegisterUpgrade(CUSTOMER_SPEED, m_upgradeDataCustomerSpeed, shop.customerSpeedSettings);
    RegisterUpgrade(
        CUSTOMER_CAPACITY, m_upgradeDataCustomerCapacity, shop.customerCapacitySettings);
    RegisterUpgrade(VIP_POPULARITY, m_upgradeDataVipPopularity, shop.vipPopularitySettings);
}

// The order matters: level and price are asked for after the id is known to be registered. The
// bank is tested against the discounted price.
bool ArcadeIdleManager::CanUpgrade(std::string_view upgradeID) const
{
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    return upgrades->IsRegistered(upgradeID) && !upgrades->IsAtLevelCap(upgradeID)
        && VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->CanAfford(GetUpgradeCost(upgradeID));
}

// A cost of 1000 with a discount of 20 percent takes off 200 and leaves 800. The conversion and
// the subtraction saturate, so extreme values stop at the limits of the type instead of wrapping
// round.
int64_t ArcadeIdleManager::GetUpgradeCost(std::string_view upgradeID) const
{
    const int64_t cost = UpgradeManager::Instance()->GetCost(upgradeID);
    const float discount = ShopSettings().discountPercentage / 100 * static_cast<float>(cost);
    return Maths::SaturatingSubtract(cost, Maths::Saturate<int64_t>(discount));
}

// Covers four levelled upgrades and the hires. Those for vending machines, customers and VIPs do
// not make it true, although they are registered too.
bool ArcadeIdleManager::CanUpgradeAny() const
{
    constexpr std::array<const char*, 4> LEVELLED { UPGRADE_ASSISTANT_SPEED,
        UPGRADE_ASSISTANT_CAPACITY, UPGRADE_PRODUCTION_SPEED, UPGRADE_PLAYER_CARRY_CAPACITY };
    const auto canUpgrade = [this](const char* id) { return CanUpgrade(id); };
    return std::ranges::any_of(LEVELLED, canUpgrade)
        || std::ranges::any_of(s_cashierPurchaseUpgradeIDs, canUpgrade)
        || std::ranges::any_of(s_assistantPurchaseUpgradeIDs, canUpgrade);
}

// Stops at the first item that can be bought. Empty shops or sections add nothing, so an empty
// list gives false.
bool ArcadeIdleManager::CanUpgradeAnyShopDatas(
    const std::vector<AssetRef<ArcadeIdleShopData>>& shopDatas) const
{
    for (const AssetRef<ArcadeIdleShopData>& shopData : shopDatas) {
        for (const auto& section : shopData->shopSectionDatas) {
            for (const auto& item : section.upgradeDatas) {
                if (CanUpgrade(item.GetUpgradeID())) {
                    return true;
                }
            }
        }
    }
    return false;
}

void ArcadeIdleManager::RegisterArcadeIdlePlayer(Ref<Player> player)
{
    m_arcadeIdlePlayer = player;
    // The tutorial starts three frames after the player registers, not within this call.
    // Registering again schedules another start.
    StartRoutine(CoroutineUtils::WaitFrames(
        FRAMES_BEFORE_FTUE, Bind(this, &ArcadeIdleManager::TryStartFTUE)));
}

void ArcadeIdleManager::TryStartFTUE()
{
    ArcadeIdleFTUEManager::Instance()->StartFTUEStage(
        ArcadeIdleGameEnums::FtueStage::INITIAL_CUSTOMERS);
}
