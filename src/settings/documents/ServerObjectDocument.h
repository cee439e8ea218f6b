#pragma once

#include "engine/assets/Fields.h"
#include "settings/documents/ServerObjectBase.h"

namespace VXServer {

/// A top-level server document: one with an id, a type, and time stamps that order its copies.
class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    int64_t deletedOn = 0;
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    bool isTempObject = false; ///< Made on the client, with a generated id.

    FIELDS(objectID, objectType, deletedOn, createdOn, updatedOn, isTempObject);

    bool IsNewer(const ServerObjectBase* other) const override;
    void Initialise(const std::string& generatedID) override;
    std::optional<std::string> GetObjectID() const override { return objectID; }
    /// True protects a cached copy from being replaced.
    virtual bool DisableOverwriteCache() const { return false; }

protected:
    /// The header's keys. A derived class calls this before it adds its own.
    void AddMappings(ServerObjectMappings& keys) override;
    void ParseResponePartial(const Json& responseData, bool initEmptyArrays) override;
};

} // namespace VXServer
