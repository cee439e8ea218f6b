/*
 * Keeps the list of characters using a station and decides who may join it. The public Try methods
 * check the conditions and then call the virtual StartInteraction and StopInteraction, which
 * subclasses extend. Each of those updates the list first, then tells the interactor, the event's
 * listeners and the IStation component, in that order.
 */
#include "world/stations/Station.h"

#include <algorithm>

namespace VXArcadeIdle {

void Station::Awake()
{
    m_iStationer = GetComponent<IStation>();
}

void Station::CheckContent() const
{
    if (!m_stationData) {
        throw ContentError("a station needs its stationData");
    }
    // Awake fetches a single IStation, so a second one would never be called.
    if (GetObject()->GetComponents<IStation>().size() > 1) {
        throw ContentError(
            "a station tells only one listener: give the other a station of its own");
    }
}

void Station::TryToStartInteraction(Ref<StationInteractor> interactor)
{
    // One who was destroyed here never said goodbye, and must not keep the place.
    std::erase_if(m_interactors, [](Ref<StationInteractor> other) { return !other; });

    const bool isPassing = !m_stationData->allowTransactionOnMove && interactor->IsMoving();
    if (interactor->CanInteractWith(this) && !isPassing && !IsFull()
        && !IsInteracting(interactor)) {
        StartInteraction(interactor);
    }
}

void Station::TryToStopInteraction(Ref<StationInteractor> interactor)
{
    if (IsInteracting(interactor)) {
        StopInteraction(interactor);
    }
}

bool Station::IsFull() const
{
    // The limit is inclusive: with a maximum of 2, the second arrival fills the station. A maximum
    // of 0 admits nobody.
    return std::ssize(m_interactors) >= m_stationData->maxConcurrentInteractors;
}

bool Station::IsInteracting(Ref<StationInteractor> interactor) const
{
    return interactor && std::ranges::find(m_interactors, interactor) != m_interactors.end();
}

void Station::StartInteraction(Ref<StationInteractor> interactor)
{
    // Being listed first, the character already counts as interacting when the listeners hear of
    // it, so one of them can end the interaction at once.
    m_interactors.push_back(interactor);
    interactor->StartInteraction(this);
    InteractionStarted.Send(this, interactor);
    if (m_iStationer) {
        m_iStationer->StartInteraction(this, interactor);
    }
}

void Station::StopInteraction(Ref<StationInteractor> interactor)
{
    std::erase(m_interactors, interactor);
    interactor->EndInteraction(this);
    InteractionStopped.Send(this, interactor);
    if (m_iStationer) {
        m_iStationer->StopInteraction(this, interactor);
    }
}

} // namespace VXArcadeIdle
