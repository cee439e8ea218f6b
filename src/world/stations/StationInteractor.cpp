/*
 * Finds who speaks for the character and passes their haptics and sound permissions to the carried
 * bank, once, at Awake.
 */
#include "world/stations/StationInteractor.h"

#include "core/scenes/SceneObjectExtensions.h"
#include "world/stacks/StackableBank.h"

namespace VXArcadeIdle {

void StationInteractor::Awake()
{
    m_iInteractor =
        VXCore::SceneObjectExtensions::GetComponentInSelfOrFirstParent<IStationInteractor>(
            *GetObject());
    m_stackableBank->EnableHaptics(m_iInteractor->CanUseHaptics());
    m_stackableBank->EnableSFX(m_iInteractor->CanUseSfx());
}

} // namespace VXArcadeIdle
