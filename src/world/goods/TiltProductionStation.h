#pragma once

#include "world/stations/ProductionStation.h"

#include <array>
#include <string_view>

class AnimatorHelper;
class PayNotification;

/// The till's beat: each turns at most one of every kind of goods that was paid in into money.
class SellingProductionStation : public VXArcadeIdle::ProductionStation {
public:
    static constexpr int VIP_FACTOR_MULTI = 2;

    void SetIsVIP(bool isVIP) { m_isVIP = isVIP; }

private:
    void TryToProduce() override;

    bool m_isVIP = false;

    COMPONENT(SellingProductionStation, VXArcadeIdle::ProductionStation);
};

/// The till. It sells while the player stands at it, or always once the cashier is hired, and shows
/// what each sale brings.
class TiltProductionStation : public BaseBehaviour,
                              public VXArcadeIdle::IProductionStation,
                              public VXArcadeIdle::IStation {
public:
    static constexpr std::string_view ANIM_CUSTOMER_IDLE = "Customer_Idle";
    static constexpr std::string_view ANIM_ARCADEIDLE_PAY = "ArcadeIdle_Pay";
    static constexpr std::string_view ANIM_ARCADEIDLE_CASHIER_IDLE_01 =
        "ArcadeIdle_Cashier_Idle_01";
    static constexpr std::string_view ANIM_ARCADEIDLE_CASHIER_IDLE_02 =
        "ArcadeIdle_Cashier_Idle_02";
    static constexpr std::string_view ANIM_ARCADEIDLE_CASHIER_IDLE_03 =
        "ArcadeIdle_Cashier_Idle_03";

    void Awake() override;
    void OnDestroy() override;

    /// Whether the till is manned.
    bool CanProduce() const override { return m_cashierPurchased || m_playerActivated; }
    void Produced(const VXArcadeIdle::ProductionStationData& data,
        const VXArcadeIdle::Currency& currencyData, int64_t amountProduced) override;
    void StartInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;
    void StopInteraction(Ref<VXArcadeIdle::Station> station,
        Ref<VXArcadeIdle::StationInteractor> interactor) override;

    /// For the customer who starts to pay.
    void SetIsCustomerVIP(bool isVIP);

private:
    void CheckCashier();
    void PlayCashierIdle(float crossFade);
    void InstantiatePayNotification(int64_t amountProduced);
    void UpgradeUpgraded(const std::string& /*upgrade*/) { CheckCashier(); }
    void GameplayEvents_OnArcadeIdleActivated();

    Ref<AnimatorHelper> m_cashierAssistant;
    /// The player's place, which the cashier takes over.
    Ref<SceneObject> m_tiltTigger;
    /// Built anew when the shop comes back after a level.
    std::vector<Ref<VXArcadeIdle::StackableBank>> m_stackableBanks;
    Ref<SceneObject> m_payNotificationParent;
    Template<PayNotification> m_normalPayNotification;
    Template<PayNotification> m_vipPayNotification;

    Ref<SellingProductionStation> m_sellingProductionStation;
    bool m_cashierPurchased = false;
    bool m_playerActivated = false;
    bool m_isCustomerVIP = false;
    /// The cashier's idles, one of which is picked at random each time.
    std::array<std::string_view, 3> m_idleAnims { ANIM_ARCADEIDLE_CASHIER_IDLE_01,
        ANIM_ARCADEIDLE_CASHIER_IDLE_02, ANIM_ARCADEIDLE_CASHIER_IDLE_03 };

    COMPONENT(TiltProductionStation, BaseBehaviour, m_cashierAssistant, m_tiltTigger,
        m_stackableBanks, m_payNotificationParent, m_normalPayNotification, m_vipPayNotification);
};
