#pragma once

#include "world/customers/ArcadeIdleAIBase.h"
#include "world/stations/StationInteractor.h"

/// A computer-driven character that brings goods to stations. It starts and stops its dealings with
/// them itself, is heard but not felt, and never counts as walking past.
class ArcadeIdleCarrier : public ArcadeIdleAIBase, public VXArcadeIdle::IStationInteractor {
public:
    void Awake() override
    {
        Super::Awake();
        m_interactor = GetComponent<VXArcadeIdle::StationInteractor>();
    }

    bool IsUserControlled() const override { return false; }
    bool IsMoving() const override { return false; }
    bool CanUseHaptics() const override { return false; }
    bool CanUseSfx() const override { return true; }

protected:
    Ref<VXArcadeIdle::StationInteractor> m_interactor;

    COMPONENT(ArcadeIdleCarrier, ArcadeIdleAIBase);
};
