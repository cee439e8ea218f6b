/*
 * Takes a price in small steps from whoever stands on the spot, and runs the purchase actions once
 * every cost is covered. What has been paid is read from the purchase bank each time, so there is
 * no second tally to keep in step with it. Completion can be noticed in Start, in SetOverrideCost,
 * in the Serve routine or when the payer leaves; the last two report a first purchase, the others
 * a restored or already covered one.
 */
#include "world/stations/PurchasableStation.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace VXArcadeIdle {

void PurchasableStation::Awake()
{
    Station::Awake();
    m_iPurchaser = GetComponent<IPurchasableStation>();
}

void PurchasableStation::Start()
{
    if (CheckIfAllPaymentsAreDone()) {
        PurchaseActions(false);
    }
}

void PurchasableStation::CheckContent() const
{
    Station::CheckContent();
    if (!m_purchaseStack || !m_purchasableStationData
        || m_purchasableStationData->startPayAmount < 1) {
        throw ContentError("a price spot needs a purchaseStack, and a startPayAmount above 0");
    }
}

void PurchasableStation::SetOverrideCost(std::vector<Cost> newCost)
{
    m_costs = std::move(newCost);
    for (const Cost& cost : m_costs) {
        m_purchaseStack->MigrateDataToNewKeys(cost.currency);
    }
    // This precedes CostUpdated, so listeners to the new costs already find the purchase completed
    // if the bank covers them.
    if (CheckIfAllPaymentsAreDone()) {
        PurchaseActions(false);
    }
    CostUpdated.Send(m_costs);
}

float PurchasableStation::GetPurchaseProgress() const
{
    float paid = 0;
    float required = 0;
    // Amounts are summed across currencies without weighting: 30 of 100 in one and 50 of 50 in
    // another give 80 / 150, about 0.53.
    for (const Cost& cost : m_costs) {
        paid += static_cast<float>(GetPurchaseProgressForCurrency(cost.currency));
        required += static_cast<float>(cost.requiredAmount);
    }
    return Maths::Divide(paid, required, 1);
}

int64_t PurchasableStation::GetPurchaseProgressForCurrency(const Currency& currency) const
{
    return m_purchaseStack->GetCurrencyAmount(currency);
}

bool PurchasableStation::CheckIfAllPaymentsAreDone() const
{
    // With no costs at all this is true, so a spot without a price counts as paid.
    return std::ranges::all_of(m_costs, [this](const Cost& cost) {
        return GetPurchaseProgressForCurrency(cost.currency) >= cost.requiredAmount;
    });
}

void PurchasableStation::PurchaseActions(bool firstTimePurchase)
{
    // Listeners and the action list run before the completed flag is set, the component beside the
    // station after it. On a first completion, IsPurchaseCompleted is therefore still false for a
    // listener.
    Purchased.Send(firstTimePurchase);
    m_onPurchaseActions.Send();
    m_purchaseCompleted = true;
    if (m_iPurchaser) {
        m_iPurchaser->Purchased(firstTimePurchase);
    }
}

void PurchasableStation::StopInteraction(Ref<StationInteractor> interactor)
{
    // The base call stops the paying routine first, so that routine cannot complete the same
    // purchase again after the check below.
    TransferStation::StopInteraction(interactor);
    // Stepping off while the last coin lands still buys what it paid for.
    if (!m_purchaseCompleted && !m_costs.empty() && CheckIfAllPaymentsAreDone()) {
        PurchaseActions(true);
    }
}

bool PurchasableStation::MayPay(Ref<StationInteractor> interactor) const
{
    // Of several interactors with the same client id, only the earliest to arrive may pay. Entries
    // whose interactor is gone are passed over.
    const auto firstOfItsId = std::ranges::find_if(GetInteractors(),
        [&](auto other) { return other && other->ClientId() == interactor->ClientId(); });
    return firstOfItsId != GetInteractors().end() && *firstOfItsId == interactor
        && (!m_iPurchaser || m_iPurchaser->CanBePurchased());
}

bool PurchasableStation::PayStep(Ref<StackableBank> payer, const Cost& cost, int64_t most)
{
    // The step is the smallest of debt, purse and pace: owing 7 with 20 carried and a pace of 5,
    // it pays 5 and then 2. An overpaid cost gives a negative step, which moves nothing.
    const int64_t owed = Maths::SaturatingSubtract(
        cost.requiredAmount, GetPurchaseProgressForCurrency(cost.currency));
    const int64_t step = std::min({ owed, payer->GetCurrencyAmount(cost.currency), most });
    return step > 0 && payer->TransferCurrencyTo(m_purchaseStack, cost.currency, step);
}

Routine PurchasableStation::Serve(Ref<StationInteractor> interactor)
{
    if (!MayPay(interactor)) {
        co_return;
    }
    const Ref<StackableBank> payer = interactor->StackableStackableBank();
    const PurchasableStationData& pace = *m_purchasableStationData;
    float timer = 0;
    float waitTime = pace.startTimeInterval;
    int payAmount = pace.startPayAmount;

    while (!m_purchaseCompleted) {
        bool hasPaid = false;
        // By index, as the costs may be replaced during a wait.
        for (size_t i = 0; i < m_costs.size(); ++i) { // NOLINT(modernize-loop-convert)
            if (!PayStep(payer, m_costs[i], payAmount)) {
                continue;
            }
            hasPaid = true;
            co_await Seconds(waitTime);
        }
        // The flag is read again because the purchase may have been completed elsewhere during a
        // wait, for instance by new costs. Running the actions here too would repeat them.
        if (!m_purchaseCompleted && CheckIfAllPaymentsAreDone()) {
            PurchaseActions(true);
        } else if (!hasPaid) {
            // Only a successful step waits inside the loop above, so a round without payment must
            // wait here to avoid spinning.
            co_await Seconds(waitTime);
        }
        if (pace.rampOverTime) {
            timer += Time::Delta();
            // Halfway through the ramp, a pay amount going from 1 to 11 stands at 6. A duration of
            // 0 counts as a finished ramp, so the end values apply from the second round.
            const float ramp = Maths::Divide(timer, pace.duration, 1);
            waitTime = Maths::Lerp(pace.startTimeInterval, pace.endTimeInterval, ramp);
            payAmount = Maths::RoundToInt(Maths::Lerp(static_cast<float>(pace.startPayAmount),
                static_cast<float>(pace.endPayAmount), ramp));
        }
    }
}

} // namespace VXArcadeIdle
