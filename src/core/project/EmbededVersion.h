#pragma once

#include "platform/phone/BuildVersion.h"

#include <string_view>

namespace VXCore {

/// The build's version, which the services compare with the least that remote settings allow.
struct EmbededVersion {
    static inline const std::string_view Version = platform::BuildVersion();
};

} // namespace VXCore
