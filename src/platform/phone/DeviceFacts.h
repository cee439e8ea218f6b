#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// What does not change while the game runs.
struct DeviceDescription {
    /// 32 hexadecimal digits, the same in every run.
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    std::string processor;
    /// A tag such as "en-GB".
    std::string language;
    std::vector<std::string> keyboardLanguages;
    /// The network's country, in upper case: "GB".
    std::string region;
    int64_t memoryMegabytes = 0;
    bool isTablet = false;
    std::string appName;
    std::string appVersion;
    std::string installMode;
    std::string installerName;
    /// Differs from run to run.
    int64_t sessionNumber = 0;
    /// For files that must last.
    std::filesystem::path dataFolder;
    /// For files that may vanish between runs.
    std::filesystem::path cacheFolder;
};

/// In megabytes; 0 when it cannot be found out.
struct DiskSpace {
    int64_t total = 0;
    int64_t available = 0;
};

/// What only the phone knows about itself and about the installed app.
class DeviceFacts {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& id, bool isTrackingAllowed)>;

    virtual ~DeviceFacts() = default;

    virtual const DeviceDescription& Describe() const = 0;
    /// Above 0.
    virtual float GetDpi() const = 0;
    virtual int GetRefreshRate() const = 0;
    virtual int GetUtcOffsetSeconds() const = 0;
    virtual DiskSpace GetDiskSpace() const = 0;
    /// Free and cached memory together; 0 when it cannot be found out.
    virtual int64_t GetAvailableMemoryMegabytes() const = 0;
    /// What this process holds.
    virtual int64_t GetUsedMemoryMegabytes() const = 0;

    virtual bool HasStoragePermission() const = 0;
    virtual void RequestStoragePermission(
        const std::string& title, const std::string& body, const std::string& okay) = 0;
    virtual void RequestAdvertisingId(AdvertisingIdCallback done) = 0;
};

} // namespace platform
