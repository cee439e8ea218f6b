#pragma once

#include "world/stations/StationInteractor.h"

class InputController;

/// Speaks for the player at stations. The player may use all but the customers' side of a rack.
class PlayerStationInteractor : public BaseBehaviour, public VXArcadeIdle::IStationInteractor {
public:
    void Awake() override;

    bool CanInteractWith(Ref<VXArcadeIdle::Station> stationToInteract) const override;
    std::string GetClientId() const override;
    bool IsUserControlled() const override { return true; }
    bool IsMoving() const override;
    bool CanUseHaptics() const override { return true; }
    bool CanUseSfx() const override { return true; }

private:
    Ref<InputController> m_inputController;

    COMPONENT(PlayerStationInteractor, BaseBehaviour);
};
