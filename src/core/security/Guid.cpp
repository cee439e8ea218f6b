#include "core/security/Guid.h"

#include "core/security/Encryption.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "platform/phone/DeviceFacts.h"

#include <fmt/core.h>

namespace VXCore::Guid {

std::string NewGuid()
{
    static uint64_t s_count = 0;
    const platform::DeviceDescription& device = platform::Get().Device().Describe();
    const std::string digits =
        Strings::ToLower(Encryption::CalculateMD5Hash(fmt::format("{} {} {} {}", device.uniqueId,
            device.sessionNumber, Time::EpochMilliseconds(), ++s_count)));
    // The fixed digits say version 3, an id made from an MD5 digest, of the standard variant.
    return fmt::format("{}-{}-3{}-a{}-{}", digits.substr(0, 8), digits.substr(8, 4),
        digits.substr(13, 3), digits.substr(17, 3), digits.substr(20));
}

} // namespace VXCore::Guid
