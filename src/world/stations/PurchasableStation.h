#pragma once

#include "engine/scene/ActionList.h"
#include "world/stations/TransferStation.h"

namespace VXArcadeIdle {

struct Cost {
    int64_t requiredAmount = 0;
    Currency currency;

    FIELDS(requiredAmount, currency);
};

/// How fast a price spot takes money: so much at each step, and a step every so many seconds.
class PurchasableStationData : public ConfigAsset {
public:
    /// Both are paid in steps.
    enum class PayType { INTERVAL, FIX_TIME };

    PayType payType = PayType::INTERVAL;
    float startTimeInterval = 0;
    int startPayAmount = 0;
    bool rampOverTime = false;
    float endTimeInterval = 0;
    int endPayAmount = 0;
    /// Of the ramp, on a clock that gains only one frame's time with each round of steps.
    float duration = 0;

    CONFIG(PurchasableStationData, ConfigAsset, payType, startTimeInterval, startPayAmount,
        rampOverTime, endTimeInterval, endPayAmount, duration);
};

/// For a component beside a price spot that may hold the purchase back.
class IPurchasableStation {
public:
    virtual bool CanBePurchased() const = 0;
    virtual void Purchased(bool firstTimePurchase) = 0;

protected:
    ~IPurchasableStation() = default;
};

/// A price spot, into whose bank money flows while the player stands on it. That bank is saved, so
/// half a payment outlasts a restart, and a whole one runs the purchase actions again in every run,
/// perhaps more than once.
class PurchasableStation : public TransferStation {
public:
    /// True only for the payment that completed the purchase.
    Event<bool> Purchased;
    Event<const std::vector<Cost>&> CostUpdated;

    void Awake() override;
    void Start() override;
    void CheckContent() const override;

    /// Costs that are covered already complete the purchase; higher ones never undo it.
    void SetOverrideCost(std::vector<Cost> newCost);
    const std::vector<Cost>& GetStationCosts() const { return m_costs; }
    Ref<StackableBank> GetStackableBank() const { return m_purchaseStack; }

    /// What is paid over what is asked, of all currencies together; 1 when nothing is asked.
    float GetPurchaseProgress() const;
    /// What is paid.
    int64_t GetPurchaseProgressForCurrency(const Currency& currency) const;
    bool CheckIfAllPaymentsAreDone() const;
    bool IsPurchaseCompleted() const { return m_purchaseCompleted; }
    void PurchaseActions(bool firstTimePurchase);

protected:
    void StopInteraction(Ref<StationInteractor> interactor) override;

private:
    Routine Serve(Ref<StationInteractor> interactor) override;
    bool MayPay(Ref<StationInteractor> interactor) const;
    bool PayStep(Ref<StackableBank> payer, const Cost& cost, int64_t most);

    AssetRef<PurchasableStationData> m_purchasableStationData;
    Ref<StackableBank> m_purchaseStack;
    std::vector<Cost> m_costs;
    ActionList m_onPurchaseActions;
    Ref<IPurchasableStation> m_iPurchaser;
    bool m_purchaseCompleted = false;

    COMPONENT(PurchasableStation, TransferStation, m_purchasableStationData, m_purchaseStack,
        m_costs, m_onPurchaseActions);
};

} // namespace VXArcadeIdle
