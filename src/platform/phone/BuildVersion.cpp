/*
 * Answers the version text that a macro supplies at compile time.
 */
#include "platform/phone/BuildVersion.h"

namespace platform {

std::string_view BuildVersion()
{
    return BRASSHOLT_VERSION;
}

} // namespace platform
