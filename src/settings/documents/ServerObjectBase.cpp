#include "settings/documents/ServerObjectBase.h"

#include "settings/documents/ServerObjectMappings.h"

namespace VXServer {

std::vector<std::string> ServerObjectBase::GetCacheDependecies()
{
    Populate();
    return {};
}

void ServerObjectBase::ParseResponse(const Json& responseData, bool populateNow)
{
    m_responseData = std::make_shared<const Json>(responseData);
    m_populated = false;
    if (populateNow) {
        Populate();
    } else {
        ParseResponePartial(responseData, false);
    }
}

void ServerObjectBase::Populate()
{
    if (!m_populated && m_responseData) {
        ParseResponseInternal(*m_responseData, false);
        m_populated = true;
    }
}

Json ServerObjectBase::GenerateHashTable(bool onlyUploadableFields)
{
    Populate();
    Json table = Json::Object();
    GetMappings().PopulateHashTable(table, onlyUploadableFields);
    return table;
}

void ServerObjectBase::Clone(ServerObjectBase& source)
{
    // A response that was still waiting would later be laid over the copy.
    Populate();
    ParseResponseInternal(source.GenerateHashTable(false), true);
}

ServerObjectMappings ServerObjectBase::GetMappings()
{
    ServerObjectMappings keys;
    AddMappings(keys);
    return keys;
}

void ServerObjectBase::ParseResponseInternal(const Json& responseData, bool initEmptyArrays)
{
    GetMappings().ParseResponseForKeys(responseData, initEmptyArrays);
}

} // namespace VXServer
