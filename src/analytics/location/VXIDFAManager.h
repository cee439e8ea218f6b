#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace VXCore {
class CoreUIInterface;
class DeviceSettingsManager;
class EventsQueue;
} // namespace VXCore

namespace VXCore::IDFA {

/// The prompt that asks for leave to track the player across apps. Only some phones have it; this
/// one does not, so the prompt is never shown and is answered at once, and those who wait for it go
/// on.
class VXIDFAManager : public Tracked {
public:
    using Answered = std::function<void()>;

    /// Reports the prompt as done.
    void Initialise(Ref<CoreUIInterface> coreUI, Ref<DeviceSettingsManager> deviceSettings,
        Ref<EventsQueue> eventsQueue);

    /// Only where the phone offers the prompt.
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    void TryShowSoftIDFAPopUp(const Answered& callback) const;
    void TryShowHardIDFAPopUp(const Answered& callback) const;
    void SetExistingTrackingEnabled() const { }
};

} // namespace VXCore::IDFA
