#include "settings/documents/ServerCache.h"

namespace VXServer::ServerCache {

Json RequestData::GenerateHashTable() const
{
    return Json::Object({ { "args", args }, { "time", time }, { "uri", uri } });
}

void RequestData::FromHashtable(const Json& table)
{
    args = table["args"].IsObject() ? table["args"] : Json();
    time = table["time"].AsLong();
    uri = table["uri"].AsText();
}

} // namespace VXServer::ServerCache
