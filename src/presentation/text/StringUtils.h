#pragma once

#include <string>
#include <string_view>

namespace StringUtils {

/// "maxSpeedX" becomes "MAX_SPEED_X". White space is dropped.
std::string ConvertToConstCase(std::string_view input);

} // namespace StringUtils
