#pragma once

#include "world/stacks/StackableBank.h"
#include "world/stations/Station.h"

#include <unordered_map>

namespace VXArcadeIdle {

/// A station that moves things bit by bit, with a routine for each character that lasts as long as
/// the interaction. Those who stood here when the shop was switched off are served again once it is
/// back.
class TransferStation : public Station {
public:
    void OnEnable() override;

protected:
    void StartInteraction(Ref<StationInteractor> interactor) override;
    void StopInteraction(Ref<StationInteractor> interactor) override;

    virtual Routine Serve(Ref<StationInteractor> interactor) = 0;

private:
    Routine Resume(Ref<StationInteractor> interactor);

    std::unordered_map<Ref<StationInteractor>, RoutineHandle> m_serving;

    COMPONENT(TransferStation, Station);
};

} // namespace VXArcadeIdle
