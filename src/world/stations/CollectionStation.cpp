/*
 * Hands currencies from a station's stack to the bank that an interactor carries, for as long as
 * that bank exists. The config decides whether all that fits goes at once or one unit at a time.
 * Events report the hand-overs.
 */
#include "world/stations/CollectionStation.h"

#include <algorithm>

namespace VXArcadeIdle {

bool CollectionStation::HasAnyCurrencyToCollect() const
{
    return std::ranges::any_of(m_curreciesToCollect,
        [this](const Currency& currency) { return m_collectionStack->CanAfford(currency, 1); });
}

void CollectionStation::TransferAllTheCurrencyPossible(Ref<StationInteractor> interactor)
{
    const Ref<StackableBank> carried = interactor->StackableStackableBank();
    for (const Currency& currency : m_curreciesToCollect) {
        if (carried->IsCurrencyAccepted(currency) && m_collectionStack->CanAfford(currency, 1)) {
            m_collectionStack->TransferAllThatFits(carried, currency);
            OnCollection.Send(currency);
            OnCollectionFinished.Send(currency);
        }
    }
}

Routine CollectionStation::Serve(Ref<StationInteractor> interactor)
{
    const Ref<StackableBank> carried = interactor->StackableStackableBank();
    const float interval = m_collectionStationData->giveCurrencyEveryXSeconds;

    while (carried && m_collectionStationData->giveAtOnce) {
        TransferAllTheCurrencyPossible(interactor);
        co_await Seconds(interval);
    }
    while (carried) {
        bool hasGiven = false;
        // Gives one unit of each currency per round: stocks of 3 and 1 go out as first, second,
        // first, first. The list must not be resized during a wait, or the loop's iterators break.
        for (const Currency& currency : m_curreciesToCollect) {
            // The bank is tested again here, since it may have gone during the wait.
            if (!carried || !carried->CanAcceptAmount(currency, 1)
                || !m_collectionStack->TransferCurrencyTo(carried, currency, 1)) {
                continue;
            }
            hasGiven = true;
            OnCollection.Send(currency);
            if (!m_collectionStack->CanAfford(currency, 1)) {
                OnCollectionFinished.Send(currency);
            }
            co_await Seconds(interval);
        }
        // Without this wait, a round that gives nothing would repeat at once and never yield.
        if (!hasGiven) {
            co_await Seconds(interval);
        }
    }
}

} // namespace VXArcadeIdle
