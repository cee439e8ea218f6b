#include "analytics/location/VXIDFAManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"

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
    return IsIDFAAnswered() && !Zuvadiri::Core()->GetBool("IDFA_HARD_ACCEPTED", true);
}

void VXIDFAManager::TryShowSoftIDFAPopUp(const Answered& callback) const
{
    if (callback) {
        callback();
    }
}

void VXIDFAManager::TryShowHardIDFAPopUp(const Answered& callback) const
{
    TryShowSoftIDFAPopUp(callback);
}

} // namespace VXCore::IDFA
