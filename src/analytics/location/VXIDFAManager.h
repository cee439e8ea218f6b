#pragma once

#include "core/facade/CoreAccess.h"

namespace VXCore {
class CoreUIInterface;
class DeviceSettingsManager;
class EventsQueue;
} // namespace VXCore

namespace VXCore::IDFA {

/// The prompt that asks for leave to track the player across apps. Only some phones have it; this
/// one does not, so the prompt is never shown and is answered at once, and those who wait for it go
/// on. Start-up makes it before the facade, which asks it.
class VXIDFAManager : public Tracked, public ITrackingPermissionManager {
public:
    /// Reports the prompt as done.
    void Initialise(Ref<CoreUIInterface> coreUI, Ref<DeviceSettingsManager> deviceSettings,
        Ref<EventsQueue> eventsQueue);

    /// Only where the phone offers the prompt.
    bool IsIDFAAnswered() const override;
    bool IsIDFARejected() const override;
    void TryShowSoftIDFAPopUp(Callback callback) override;
    void TryShowHardIDFAPopUp(Callback callback) override;
    void SetExistingTrackingEnabled() const { }
};

} // namespace VXCore::IDFA
