#include "settings/documents/ServerObjectDocument.h"

#include "settings/documents/ServerObjectFactory.h"
#include "settings/documents/ServerObjectMappings.h"

namespace VXServer {

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const
{
    const auto* document = dynamic_cast<const ServerObjectDocument*>(other);
    return !document || (!document->DisableOverwriteCache() && updatedOn > document->updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID)
{
    isTempObject = true;
    objectID = generatedID;
    objectType = ServerObjectFactory::GetObjectType(typeid(*this)).value_or("");
}

void ServerObjectDocument::AddMappings(ServerObjectMappings& keys)
{
    keys.AddMapping("object_id", objectID);
    keys.AddMapping("object_type", objectType);
    keys.AddMapping("deleted_on", deletedOn);
    keys.AddMapping("created_on", createdOn);
    keys.AddMapping("updated_on", updatedOn);
}

void ServerObjectDocument::ParseResponePartial(const Json& responseData, bool initEmptyArrays)
{
    ParseResponseForKeys(responseData,
        { "object_id", "object_type", "deleted_on", "created_on", "updated_on" }, initEmptyArrays);
}

} // namespace VXServer
