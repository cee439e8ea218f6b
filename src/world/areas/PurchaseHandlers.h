#pragma once

#include "world/economy/ArcadeIdleGameEnums.h"
#include "world/stations/DepositStation.h"
#include "world/stations/PurchasableStation.h"

/// What follows the purchase on a price spot on or below this object. The spot replays a purchase
/// in every run; the handler tells the first time by a saved flag, and then reports it and saves.
/// The flag also keeps the purchase when the price has since risen above what was paid.
class ArcadeIdlePurchaseHandler : public BaseBehaviour {
public:
    using PurchaseType = ArcadeIdleGameEnums::PurchaseType;

    void Awake() override;
    void Start() override { KeepPurchase(); }
    void OnDestroy() override;

    virtual void OnPurchase();
    bool IsPurchased() const;
    /// That of the bank which takes the payments.
    std::string GetPurchaseClientID() const;

private:
    virtual PurchaseType GetPurchaseType() const = 0;
    void SendPurchaseEvent() const;
    Ref<VXArcadeIdle::PurchasableStation> GetPurchasableStation() const;
    /// Replays a purchase that the spot's new price would not recognise.
    void KeepPurchase();
    void OnCostUpdated(const std::vector<VXArcadeIdle::Cost>& /*costs*/) { KeepPurchase(); }

    mutable Ref<VXArcadeIdle::PurchasableStation> m_purchasableStation;

    COMPONENT(ArcadeIdlePurchaseHandler, BaseBehaviour);
    METHODS(OnPurchase);
};

/// A new rack comes full and raises the price of weapons; a sale fills it again. Its bank must have
/// been switched on before this hears of the purchase.
class GunRackPurchaseHandler : public ArcadeIdlePurchaseHandler {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnPurchase() override;
    /// Once in the life of the rack.
    void TryFillRack();
    void ReStockRack();

private:
    PurchaseType GetPurchaseType() const override { return PurchaseType::RACK; }
    void OnSaleTriggered(bool isSaleActive);

    Ref<VXArcadeIdle::DepositStation> m_depositStation;
    bool m_isCounted = false;

    COMPONENT(GunRackPurchaseHandler, ArcadeIdlePurchaseHandler, m_depositStation);
};

class VendingMachinePurchaseHandler : public ArcadeIdlePurchaseHandler {
public:
    void OnPurchase() override;

private:
    PurchaseType GetPurchaseType() const override { return PurchaseType::VENDING_MACHINE; }

    COMPONENT(VendingMachinePurchaseHandler, ArcadeIdlePurchaseHandler);
};

/// It does not open the area: `ArcadeIdleAreaPurchasable` does.
class NewAreaUnlockPurchaseHandler : public ArcadeIdlePurchaseHandler {
public:
    void OnPurchase() override;

private:
    PurchaseType GetPurchaseType() const override { return PurchaseType::NEW_AREA; }

    COMPONENT(NewAreaUnlockPurchaseHandler, ArcadeIdlePurchaseHandler);
};
