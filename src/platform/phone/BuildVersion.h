#pragma once

#include <string_view>

namespace platform {

/// The app's version, a setting of the build, such as "1.2.7.3712". The device reports it as the
/// installed app's.
std::string_view BuildVersion();

} // namespace platform
