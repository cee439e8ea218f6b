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
    RegisterMappings();
    Populate();
    Json table = Json::Object();
    ServerObjectMappings::PopulateHashTable(*this, table, onlyUploadableFields);
    return table;
}

void ServerObjectBase::Clone(ServerObjectBase& source)
{
    // A response that was still waiting would later be laid over the copy.
    Populate();
    ParseResponseInternal(source.GenerateHashTable(false), true);
}

void ServerObjectBase::RegisterMappings()
{
    if (ServerObjectMappings::CreateNewType(typeid(*this))) {
        ServerObjectMappings keys(*this, typeid(*this));
        AddMappings(keys);
    }
}

void ServerObjectBase::ParseResponseForKeys(
    const Json& responseData, const std::vector<std::string_view>& keys, bool initEmptyArrays)
{
    RegisterMappings();
    ServerObjectMappings::ParseResponseForKeys(*this, responseData, keys, initEmptyArrays);
}

void ServerObjectBase::ParseResponseInternal(const Json& responseData, bool initEmptyArrays)
{
    RegisterMappings();
    ParseResponseForKeys(
        responseData, ServerObjectMappings::GetKeys(typeid(*this)), initEmptyArrays);
}

} // namespace VXServer
