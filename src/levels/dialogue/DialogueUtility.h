#pragma once

#include "engine/base/Strings.h"
#include "presentation/text/LocalisationUtils.h"

namespace DialogueUtility {

/// The key of a node that has no line.
inline constexpr std::string_view NO_LINE = "<none>";

/// The pieces of a dialogue's key may be joined by "/" as well as by ".".
inline std::string GetLocalised(std::string_view key)
{
    return LocalisationUtils::GetLocalisedText(Strings::Replace(key, "/", "."));
}

} // namespace DialogueUtility
