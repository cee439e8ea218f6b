#include "world/stations/TransferStation.h"

namespace VXArcadeIdle {

void TransferStation::OnEnable()
{
    for (auto& [interactor, routine] : m_serving) {
        routine.Stop();
        routine = StartRoutine(Resume(interactor));
    }
}

Routine TransferStation::Resume(Ref<StationInteractor> interactor)
{
    // The rest of the shop is still being switched on.
    co_await NextFrame();
    if (interactor) {
        co_await Serve(interactor);
    }
}

void TransferStation::StartInteraction(Ref<StationInteractor> interactor)
{
    Station::StartInteraction(interactor);
    const RoutineHandle routine = StartRoutine(Serve(interactor));
    // Whoever hears of the first step may have ended the interaction already.
    if (IsInteracting(interactor)) {
        m_serving[interactor] = routine;
    } else {
        routine.Stop();
    }
}

void TransferStation::StopInteraction(Ref<StationInteractor> interactor)
{
    Station::StopInteraction(interactor);
    if (const auto entry = m_serving.extract(interactor)) {
        entry.mapped().Stop();
    }
}

} // namespace VXArcadeIdle
