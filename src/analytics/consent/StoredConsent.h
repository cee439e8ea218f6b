#pragma once

#include "core/facade/Vexmoor.h"

#include <optional>

namespace VXGDPR {

// The consent records live in the bucket "GDPR", under a key followed by the consent id.
inline constexpr std::string_view AGREED_KEY = "agreed_";
inline constexpr std::string_view TIME_AGREED_KEY = "time_agreed_";
/// The id of the answer given in the consent form.
inline constexpr std::string_view CONSENT_ID = "1.0";
/// The id of the record of whether the device allows ad tracking.
inline constexpr std::string_view DEVICE_CONSENT = "device_constent";

/// The player's answer to the consent question; none until there is one.
inline std::optional<bool> FindStoredConsent()
{
    const bool answer = Vexmoor::GetBool(AGREED_KEY, false, CONSENT_ID);
    // Only a stored value reads the same whatever the default.
    const bool isStored = answer == Vexmoor::GetBool(AGREED_KEY, true, CONSENT_ID);
    return isStored ? std::optional(answer) : std::nullopt;
}

} // namespace VXGDPR
