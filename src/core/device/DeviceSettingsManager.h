#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/device/AndroidDeviceSettings.h"

namespace VXCore {

/// Owns the device settings for the whole run.
class DeviceSettingsManager : public BaseBehaviour {
public:
    DeviceSettings& Settings() { return m_settings; }
    void SendLocationRequest() { m_settings.SendLocationRequest(); }

private:
    AndroidDeviceSettings m_settings;

    COMPONENT(DeviceSettingsManager, BaseBehaviour);
};

} // namespace VXCore
