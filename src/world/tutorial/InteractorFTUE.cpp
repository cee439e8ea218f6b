/*
 * Highlights a station until its first use and records that use as a flag under the saving id.
 * ShowVisuals arms the highlight only while the flag is unset; StartInteraction then hides it,
 * sets the flag and disarms it.
 */
#include "world/tutorial/InteractorFTUE.h"

#include "world/stacks/StackableBank.h"
#include "world/stations/Station.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

void InteractorFTUE::CheckContent() const
{
    // This component is an IStation too, so a count of 1 means no other shares the object.
    if (!GetComponent<VXArcadeIdle::Station>()
        || GetObject()->GetComponents<IStation>().size() > 1) {
        throw ContentError("it needs a station to itself");
    }
    if (GetSavingID().empty()) {
        throw ContentError("it needs a stackableBank or an overrideID");
    }
}

std::string InteractorFTUE::GetSavingID() const
{
    return m_stackableBank ? m_stackableBank->ClientId() : m_overrideID;
}

void InteractorFTUE::ShowVisuals()
{
    if (!ArcadeIdleFTUEManager::IsFlagSet(GetSavingID())) {
        m_ftueIsActive = true;
        m_particleFtueVisuals->SetActive(true);
    }
}

void InteractorFTUE::StartInteraction(
    Ref<VXArcadeIdle::Station> /*station*/, Ref<VXArcadeIdle::StationInteractor> /*interactor*/)
{
    if (m_ftueIsActive) {
        OnInteractionComplete();
    }
}

void InteractorFTUE::OnInteractionComplete()
{
    m_particleFtueVisuals->SetActive(false);
    ArcadeIdleFTUEManager::SetFlag(GetSavingID());
    m_ftueIsActive = false;
}
