#pragma once

#include "world/economy/ArcadeIdleGameEnums.h"
#include "world/stations/PurchasableStation.h"

class AnimatorHelper;
class Collider;
class PreFilledCollectionStation;
struct PreFilledCurrencyData;

/// On an area's price spot: tells the controller of the purchase, and takes the spot away.
class ArcadeIdleAreaPurchasable : public BaseBehaviour {
public:
    void Configure(int index) { m_areaIndex = index; }
    void OnPurchased();

private:
    int m_areaIndex = 0;

    COMPONENT(ArcadeIdleAreaPurchasable, BaseBehaviour);
    METHODS(OnPurchased);
};

/// Switches the objects of one floor of the shop between locked and open. They must all be on when
/// the scene loads, so that their banks wake and their prices can be set.
class ArcadeIdleArea : public BaseBehaviour {
public:
    using Costs = std::vector<VXArcadeIdle::Cost>;

    void Awake() override;
    void CheckContent() const override;

    void Config(int areaIndex);
    bool IsUnlocked() const;
    /// Whether the areas and the tutorial stage that it waits for are done.
    bool CanPurchase() const;

    void EnableArea(bool instant);
    void DisableArea();
    /// Shut, with neither barrier nor price spot.
    void ForceHide();
    /// The price spot shows only if the area can be bought as well.
    void TogglePurchaseStation(bool isEnabled);
    void TryShowPurchaseArea() { TogglePurchaseStation(!IsUnlocked()); }

    // The last price also holds for the stations after it; an empty list changes nothing.
    void SetRackPrices(const std::vector<Costs>& costsPerRack);
    void SetVendingMachinePrices(const std::vector<Costs>& costsPerMachine);
    void SetPurchasePrice(Costs costs);
    void SetMoneyPileValue(std::vector<PreFilledCurrencyData> contents);

    // Each switches its objects, those that the area has.
    void ToggleEnableOnPurchase(bool isEnabled);
    void ToggleVendingMachines(bool isEnabled);
    void ToggleGunRacks(bool isEnabled);
    void TogglePreFilledCashPile(bool isEnabled);
    void ToggleBlockingCollider(bool isEnabled);
    void TogglePurchasableEnvironment(bool isEnabled);

private:
    using Objects = std::vector<Ref<SceneObject>>;
    using Stations = std::vector<Ref<VXArcadeIdle::PurchasableStation>>;

    void SetOpen(bool isOpen);
    void RemoveBarrier(std::string_view animation);

    /// In the order of their prices.
    Objects m_orderedGunRacks;
    Objects m_orderedVendingMachines;
    Objects m_enableOnPurchase;
    Ref<Collider> m_blockingCollider;
    /// The barrier is its first child.
    Ref<AnimatorHelper> m_blockingAreaAnimator;
    Ref<PreFilledCollectionStation> m_preFilledCollectionStation;
    std::optional<std::vector<Ref<ArcadeIdleArea>>> m_requiredUnlockBeforeICanUnlock;
    Ref<ArcadeIdleAreaPurchasable> m_arcadeIdleAreaPurchasable;
    /// Shown while the area cannot be bought yet.
    Objects m_arcadeIdleAreaPurchasableEnvironment;
    ArcadeIdleGameEnums::FtueStage m_requiredFTUEUnlock = ArcadeIdleGameEnums::FtueStage::NONE;

    Ref<VXArcadeIdle::PurchasableStation> m_areaPurchasableStation;
    Stations m_gunRackPurchaseStations;
    Stations m_vendingMachinePurchaseStations;
    int m_areaIndex = 0;
    bool m_isWithdrawn = false;

    COMPONENT(ArcadeIdleArea, BaseBehaviour, m_orderedGunRacks, m_orderedVendingMachines,
        m_enableOnPurchase, m_blockingCollider, m_blockingAreaAnimator,
        m_preFilledCollectionStation, m_requiredUnlockBeforeICanUnlock, m_arcadeIdleAreaPurchasable,
        m_arcadeIdleAreaPurchasableEnvironment, m_requiredFTUEUnlock);
};
