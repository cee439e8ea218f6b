#pragma once

#include "settings/documents/ServerObjectDocument.h"

namespace GameRequests {

/// The form that `VXFirebase::LevelOrder` has in a server response.
struct LevelOrder : VXServer::ServerObjectDocument {
    std::vector<std::string> orderedLevelIDs;

    DERIVED_FIELDS(ServerObjectDocument, orderedLevelIDs);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

/// Likewise for `VXFirebase::Level`.
struct Level : VXServer::ServerObjectDocument {
    std::string category;
    std::string levelType;
    std::string clientID;
    std::vector<std::string> stageIDs; ///< Has two keys; the later one holds.

    DERIVED_FIELDS(ServerObjectDocument, category, levelType, clientID, stageIDs);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

} // namespace GameRequests
