#pragma once

#include "platform/local/LocalOptions.h"
#include "platform/local/Mailbox.h"
#include "platform/phone/DeviceFacts.h"

#include <string>

namespace platform {

/// This computer, described as the phone that its window stands for. The ids are made once and kept
/// in the data folder's device.json.
class LocalDevice final : public DeviceFacts {
public:
    LocalDevice(
        const LocalOptions& options, const std::filesystem::path& dataFolder, Mailbox& mailbox);

    const DeviceDescription& Describe() const override { return description; }
    float GetDpi() const override;
    int GetRefreshRate() const override { return refreshRate; }
    int GetUtcOffsetSeconds() const override;
    DiskSpace GetDiskSpace() const override;
    int64_t GetAvailableMemoryMegabytes() const override;
    int64_t GetUsedMemoryMegabytes() const override;

    bool HasStoragePermission() const override { return m_hasStoragePermission; }
    void RequestStoragePermission(
        const std::string& title, const std::string& body, const std::string& okay) override;
    void RequestAdvertisingId(AdvertisingIdCallback done) override;

    // Open to change, for another kind of phone.
    DeviceDescription description;
    std::string advertisingId;
    int refreshRate = 60;

private:
    void LoadIds(bool isInteractive);

    Mailbox& m_mailbox;
    bool m_hasStoragePermission = false;
};

} // namespace platform
