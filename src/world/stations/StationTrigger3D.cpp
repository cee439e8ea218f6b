/*
 * Turns physics contacts into attempts to start or stop interactions at every station of the zone.
 * Attempts are spaced out by a time stamp that, like the moving flag, belongs to the zone and not
 * to each visitor.
 */
#include "world/stations/StationTrigger3D.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"

namespace VXArcadeIdle {
namespace {

constexpr float RECHECK_INTERACTION_EVERY = 0.5f;

} // namespace

void StationTrigger3D::OnTriggerStay(Ref<Collider> other)
{
    const Ref<StationInteractor> interactor = other->GetComponent<StationInteractor>();
    if (!interactor) {
        return;
    }
    const bool isMoving = interactor->IsMoving();
    // True only on the first call after movement ends, so stations that refuse moving characters
    // get another try without waiting for the interval.
    const bool hasJustStopped = std::exchange(m_lastFrameWasMoving, isMoving) && !isMoving;
    const float now = Time::SinceSceneLoad();
    if (m_timeStamp < 0 || hasJustStopped || now - m_timeStamp > RECHECK_INTERACTION_EVERY) {
        m_timeStamp = now;
        for (const Ref<Station>& station : m_stations) {
            station->TryToStartInteraction(interactor);
        }
    }
}

void StationTrigger3D::OnTriggerExit(Ref<Collider> other)
{
    if (const Ref<StationInteractor> interactor = other->GetComponent<StationInteractor>()) {
        // Clearing the stamp makes the next contact try at once.
        m_timeStamp = -1;
        for (const Ref<Station>& station : m_stations) {
            station->TryToStopInteraction(interactor);
        }
    }
}

} // namespace VXArcadeIdle
