#pragma once

#include <string_view>

namespace VXCore {

/// The version that the services compare with the least that remote settings allow.
struct EmbededVersion {
    static constexpr std::string_view Version = "1.2.7.3712";
};

} // namespace VXCore
