/*
 * Builds the id text from the device, install and player ids, with an empty install id when the
 * core is missing and "{}" when the encoding fails.
 */
#include "analytics/attribution/CustomerUserId.h"

#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/security/VendorID.h"

using namespace VXCore;

namespace VXAttribution {

std::string CustomerUserId(bool alwaysNamePlayer)
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    Hashtable id {
        { "vendorID", VendorID::Get() },
        { "app_install_id", core ? core->GetInstallID() : std::string() },
    };
    if (core && core->HasPlayer()) {
        id["game_player_id"] = core->GetPlayerID();
    } else if (alwaysNamePlayer) {
        id["game_player_id"] = std::string();
    }
    return JsonSerializer::JsonEncode(id).value_or("{}");
}

} // namespace VXAttribution
