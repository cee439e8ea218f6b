/*
 * Moves accepted currencies from a character's bank into the station's own, in bulk at each
 * interval or one unit at a time. Serve runs as a routine that TransferStation starts and stops
 * with the interaction. Both of its loops wait between transfers, so a character who stays is also
 * served with what they pick up later.
 */
#include "world/stations/DepositStation.h"

namespace VXArcadeIdle {

void DepositStation::TransferAllTheCurrencyPossible(Ref<StationInteractor> interactor)
{
    const Ref<StackableBank> carried = interactor->StackableStackableBank();
    for (const Currency& currency : m_acceptedCurrencies) {
        if (carried->GetCurrencyAmount(currency) > 0) {
            carried->TransferAllThatFits(m_stackableBank, currency);
            OnDeposit.Send(currency);
            OnDepositFinished.Send(currency);
        }
    }
}

Routine DepositStation::Serve(Ref<StationInteractor> interactor)
{
    const Ref<StackableBank> carried = interactor->StackableStackableBank();
    const float interval = m_depositStationData->depositCurrencyEveryXSeconds;

    while (carried && m_depositStationData->depositAtOnce) {
        TransferAllTheCurrencyPossible(interactor);
        co_await Seconds(interval);
    }
    while (carried) {
        bool hasGiven = false;
        for (const Currency& currency : m_acceptedCurrencies) {
            // The bank is tested again here because it may have gone during the wait after the
            // previous currency.
            if (!carried || !carried->CanAfford(currency, 1)) {
                continue;
            }
            // A refused unit ends the routine, not just this currency's turn; standing on brings
            // nothing more until Serve is started anew.
            if (!m_stackableBank->CanAcceptAmount(currency, 1)
                || !carried->TransferCurrencyTo(m_stackableBank, currency, 1)) {
                co_return;
            }
            hasGiven = true;
            OnDeposit.Send(currency);
            if (carried->GetCurrencyAmount(currency) == 1
                || m_stackableBank->GetCurrencyAmount(currency) == 0) {
                OnDepositFinished.Send(currency);
            }
            co_await Seconds(interval);
        }
        // A pass that moved nothing has not waited yet, and without this pause the loop would spin
        // and never yield.
        if (!hasGiven) {
            co_await Seconds(interval);
        }
    }
}

} // namespace VXArcadeIdle
