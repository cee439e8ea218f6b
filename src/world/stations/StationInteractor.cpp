#include "world/stations/StationInteractor.h"

#include "world/stacks/StackableBank.h"

namespace VXArcadeIdle {

void StationInteractor::Awake()
{
    m_iInteractor = GetComponentInParent<IStationInteractor>();
    m_stackableBank->EnableHaptics(m_iInteractor->CanUseHaptics());
    m_stackableBank->EnableSFX(m_iInteractor->CanUseSfx());
}

} // namespace VXArcadeIdle
