/*
 * Answers each prompt request by running its callback at once, and reads the player's consent from
 * flags kept by the core facade.
 */
#include "analytics/location/VXIDFAManager.h"

#include "core/events/CoreEvents.h"

namespace VXCore::IDFA {

void VXIDFAManager::Initialise(Ref<CoreUIInterface>, Ref<DeviceSettingsManager>, Ref<EventsQueue>)
{
    CoreEvents::SendOnIDFACompleted();
}

bool VXIDFAManager::IsIDFAAnswered() const
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    return core && core->IsIDFAHardPopUpAvailable() && core->GetBool("IDFA_HARD_ANSWERED", false);
}

bool VXIDFAManager::IsIDFARejected() const
{
    // IsIDFAAnswered has already found the core, so it is used unchecked here. Without a saved
    // verdict the default counts as accepted.
    return IsIDFAAnswered() && !Zuvadiri::Core()->GetBool("IDFA_HARD_ACCEPTED", true);
}

void VXIDFAManager::TryShowSoftIDFAPopUp(Callback callback)
{
    CallIfSet(callback);
}

void VXIDFAManager::TryShowHardIDFAPopUp(Callback callback)
{
    CallIfSet(callback);
}

} // namespace VXCore::IDFA
