#pragma once

#include <string>

namespace VXAttribution {

/// How the attribution service knows the player: the JSON text of "vendorID", "app_install_id" and
/// "game_player_id", the last left out, or left empty when `alwaysNamePlayer`, while the main
/// server knows no player.
std::string CustomerUserId(bool alwaysNamePlayer = false);

} // namespace VXAttribution
