#pragma once

#include "world/customers/ArcadeIdleCarrier.h"
#include "world/stacks/CurrencyData.h"

class ArcadeIdleCharacter;

/// A shopper. It goes from rack to rack until one holds a full armful, queues at the till, pays and
/// leaves. A VIP first only looks at a few racks, dropping money on the way, and prefers the VIP
/// rack.
class QueueCustomer : public ArcadeIdleCarrier {
public:
    enum class AIStates {
        WAIT_IDLE,
        WAIT_BROWSING,
        MOVEMENT_TORACK,
        MOVEMENT_TOQUEUE,
        QUEUEING,
        PICKUP,
        PAY,
        LEAVE,
        SIZE,
    };

    static constexpr float ACCELERATION_SPEED_MULTI = 5;

    /// Dresses the body in a model that is already its child. Once, before it starts.
    void Configure(Ref<ArcadeIdleCharacter> character);
    void SetVIP(bool vip);
    bool IsVIP() const { return m_vip; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    bool CanInteractWith(Ref<VXArcadeIdle::Station> /*station*/) const override { return true; }
    std::string GetClientId() const override { return "None"; }

private:
    void RegisterStates() override;
    void UpgradeUpgraded(const std::string& upgradeID);
    void UpdateAiCarryCapacity();
    void UpdateAgentSpeed();

    bool MayBuy() const;
    void WalkToRack();
    Ref<AIInterestPoint> ChooseRack() const;
    void StartDroppingMoney();
    Routine DropMoney();
    void Browse();
    void TakeItemInHand();
    void FollowEndOfQueue();
    void JoinQueue();
    void WalkToPlaceInQueue();
    void WaitInQueue();
    void FaceTill();
    void Pay();
    void Leave();
    void Vanish();

    /// Never shown: it names the states and the controller that the model is given.
    Ref<AnimatorHelper> m_arcadeIdleAnimHelper;
    Ref<SceneObject> m_vipVisuals;

    bool m_vip = false;
    Ref<SceneObject> m_gunHolder;
    VXArcadeIdle::Currency m_stackedCurrency;
    int m_queueIndex = 0;
    int m_stationsBrowsed = 0;
    RoutineHandle m_moneyDropCoroutine;
    bool m_movingOnQueue = false;

    COMPONENT(QueueCustomer, ArcadeIdleCarrier, m_arcadeIdleAnimHelper, m_vipVisuals);
};
