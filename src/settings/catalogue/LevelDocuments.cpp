/*
 * Binds the server's keys to the level records, after the base has added those of the header.
 */
#include "settings/catalogue/LevelDocuments.h"

#include "settings/documents/ServerObjectMappings.h"

namespace GameRequests {

void LevelOrder::AddMappings(VXServer::ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("ordered_level_ids", orderedLevelIDs);
}

void Level::AddMappings(VXServer::ServerObjectMappings& keys)
{
    ServerObjectDocument::AddMappings(keys);
    keys.AddMapping("category_id", category);
    keys.AddMapping("level_type", levelType);
    keys.AddMapping("client_id", clientID);
    // Both keys fill the same vector. Keep `stage_ids` second, so that it prevails when a response
    // has both.
    keys.AddMapping("minigame_ids", stageIDs);
    keys.AddMapping("stage_ids", stageIDs);
}

} // namespace GameRequests
