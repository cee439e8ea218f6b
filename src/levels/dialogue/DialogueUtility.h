#pragma once

#include <string>
#include <string_view>

namespace VXCore {
class TextManager;
}

namespace DialogueUtility {

/// The key of a node that has no line.
inline constexpr std::string_view NO_LINE = "<none>";

/// The pieces of a dialogue's key may be joined by "/" as well as by ".". Before the localisation
/// service has started, as in a stage's scene opened by itself, the text comes from
/// `GetTextManager`.
std::string GetLocalised(std::string_view key);

/// The stand-in for the service, made and initialised on first use and shared with the game's
/// other texts.
const VXCore::TextManager& GetTextManager();

} // namespace DialogueUtility
