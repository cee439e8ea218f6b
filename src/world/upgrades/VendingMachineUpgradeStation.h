#pragma once

#include "world/stations/Station.h"

class ArcadeIdleShopData;
class ArcadeIdleShopPopUp;

/// Opens the machines' tab of the upgrade shop when the player lingers on it, once for each stay.
class VendingMachineUpgradeStation : public VXArcadeIdle::Station {
public:
    void Update() override;

private:
    void StartInteraction(Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void ShowShopPopup();
    void OnShopClosed();

    AssetRef<ArcadeIdleShopData> m_vendingMachineShopData;
    float m_idleTimeToTriggerShop = 1;

    float m_showShopTimer = 0;
    Ref<ArcadeIdleShopPopUp> m_shopPopup;
    bool m_wasShopActive = false;

    COMPONENT(VendingMachineUpgradeStation, VXArcadeIdle::Station, m_vendingMachineShopData,
        m_idleTimeToTriggerShop);
};
