#pragma once

#include "platform/phone/DeviceFacts.h"

/// Disk and memory figures in megabytes; 0 when they cannot be found out.
namespace VXCore::MemoryInfoUtils {

inline int64_t GetAvailableDiskSpace()
{
    return platform::Get().Device().GetDiskSpace().available;
}

inline int64_t GetTotalDiskSpace()
{
    return platform::Get().Device().GetDiskSpace().total;
}

inline int64_t GetOccupiedDiskSpace()
{
    return GetTotalDiskSpace() - GetAvailableDiskSpace();
}

inline int64_t GetAvailableRAMSpace()
{
    return platform::Get().Device().GetAvailableMemoryMegabytes();
}

} // namespace VXCore::MemoryInfoUtils
