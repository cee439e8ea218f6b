#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "framework/upgrades/UpgradeData.h"
#include "world/stacks/CurrencyData.h"

class ArcadeIdleAreaController;
class ArcadeIdleEndAnalytics;
class ArcadeIdleShopData;
class Player;

namespace VXArcadeIdle {
class StationInteractor;
}

/// The shop's registry. It registers the upgrades and says which can be bought, and it is where the
/// player, the areas and the kinds of goods are found. It lives in the main scene, as levels ask
/// for it too and a game may begin with one.
class ArcadeIdleManager : public VXCore::SceneSingleton<ArcadeIdleManager> {
public:
    static constexpr char PLAYER_CLIENT_ID[] = "arcade_idle_player";

    static bool IsPlayer(Ref<VXArcadeIdle::StationInteractor> interactor);

    /// At the discounted price. False for a hire that the settings do not list.
    bool CanUpgrade(std::string_view upgradeID) const;
    /// Of the next level, less the discount.
    int64_t GetUpgradeCost(std::string_view upgradeID) const;
    /// Looks at the hires and at the upgrades of the player and the assistants.
    bool CanUpgradeAny() const;
    bool CanUpgradeAnyShopDatas(const std::vector<AssetRef<ArcadeIdleShopData>>& shopDatas) const;

    /// Also starts the tutorial, a few frames later.
    void RegisterArcadeIdlePlayer(Ref<Player> player);
    Ref<Player> ArcadeIdlePlayer() const { return m_arcadeIdlePlayer; }

    Ref<ArcadeIdleAreaController> GetArcadeIdleAreaController() const
    {
        return m_arcadeIdleAreaController;
    }
    void SetArcadeIdleAreaController(Ref<ArcadeIdleAreaController> controller)
    {
        m_arcadeIdleAreaController = controller;
    }
    Ref<ArcadeIdleEndAnalytics> GetArcadeIdleEndAnalytics() const { return m_endAnalytics; }
    const VXArcadeIdle::Currency& GunCurrencyData() const { return m_gunCurrentyData; }
    const VXArcadeIdle::Currency& VipCurrencyData() const { return m_vipCurrencyData; }

private:
    using Upgrade = AssetRef<VXGameplay::UpgradeData>;

    void Init() override { RegisterShopUpgrades(); }
    void RegisterShopUpgrades();
    void TryStartFTUE();

    std::vector<Upgrade> m_upgradeDataAssistantPurchases;
    std::vector<Upgrade> m_upgradeDataCashierPurchases;
    Upgrade m_upgradeDataAssistantSpeed;
    Upgrade m_upgradeDataAssistantCapacity;
    Upgrade m_upgradeDataProductionSpeedSpeed;
    Upgrade m_upgradeDataPlayerCapacity;
    Upgrade m_upgradeDataVendingSpeed;
    Upgrade m_upgradeDataVendingStock;
    Upgrade m_upgradeDataCustomerSpeed;
    Upgrade m_upgradeDataCustomerCapacity;
    Upgrade m_upgradeDataVipPopularity;
    VXArcadeIdle::Currency m_gunCurrentyData;
    VXArcadeIdle::Currency m_vipCurrencyData;
    Ref<ArcadeIdleEndAnalytics> m_endAnalytics;

    Ref<ArcadeIdleAreaController> m_arcadeIdleAreaController;
    Ref<Player> m_arcadeIdlePlayer;

    COMPONENT(ArcadeIdleManager, SceneSingleton<ArcadeIdleManager>, m_upgradeDataAssistantPurchases,
        m_upgradeDataCashierPurchases, m_upgradeDataAssistantSpeed, m_upgradeDataAssistantCapacity,
        m_upgradeDataProductionSpeedSpeed, m_upgradeDataPlayerCapacity, m_upgradeDataVendingSpeed,
        m_upgradeDataVendingStock, m_upgradeDataCustomerSpeed, m_upgradeDataCustomerCapacity,
        m_upgradeDataVipPopularity, m_gunCurrentyData, m_vipCurrencyData, m_endAnalytics);
};
