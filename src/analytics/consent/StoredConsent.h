#pragma once

#include "core/facade/Vexmoor.h"

#include <optional>

namespace VXGDPR {

inline constexpr std::string_view AGREED_KEY = "agreed_";
inline constexpr std::string_view CONSENT_ID = "1.0";

/// The player's answer to the consent question; none until there is one.
inline std::optional<bool> FindStoredConsent()
{
    const bool answer = Vexmoor::GetBool(AGREED_KEY, false, CONSENT_ID);
    // Only a stored value reads the same whatever the default.
    const bool isStored = answer == Vexmoor::GetBool(AGREED_KEY, true, CONSENT_ID);
    return isStored ? std::optional(answer) : std::nullopt;
}

} // namespace VXGDPR
