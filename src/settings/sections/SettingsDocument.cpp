/*
 * Counts a document as newer only if it is for this game, and sets the root document's keys,
 * declaring them before it changes or removes one.
 */
#include "settings/sections/SettingsDocument.h"

namespace VXZindle {

bool ZindleGameSettings::IsNewer(const ServerObjectBase* other) const
{
    // The game is checked first, so a foreign document never reaches the base comparison.
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(other);
}

void ZindleGameSettings::AddMappings(VXServer::ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddDeclaredNames(*this);
    keys.ChangeKey("crossPromotionSettings", "crossPromotionGlobalSettings");
    keys.RemoveKey("testString");
}

} // namespace VXZindle
