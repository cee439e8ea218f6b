#include "settings/documents/ServerObjectMappings.h"

#include "engine/base/Strings.h"

namespace VXServer {

void ServerObjectMappings::ChangeKey(std::string_view from, std::string_view to)
{
    for (MapObject& mapping : m_mappings) {
        if (mapping.serverKey == from) {
            mapping.serverKey = to;
        }
    }
}

void ServerObjectMappings::RemoveKey(std::string_view serverKey)
{
    std::erase_if(m_mappings,
        [serverKey](const MapObject& mapping) { return mapping.serverKey == serverKey; });
}

std::vector<std::string_view> ServerObjectMappings::GetKeys() const
{
    std::vector<std::string_view> keys;
    keys.reserve(m_mappings.size());
    for (const MapObject& mapping : m_mappings) {
        keys.push_back(mapping.serverKey);
    }
    return keys;
}

void ServerObjectMappings::ParseResponseForKeys(
    const Json& responseData, bool initEmptyArrays) const
{
    for (const MapObject& mapping : m_mappings) {
        if (const Json& value = responseData[mapping.serverKey]; !value.IsNull()) {
            mapping.parse(mapping.field, value, { mapping.serverKey, initEmptyArrays });
        }
    }
}

void ServerObjectMappings::PopulateHashTable(Json& table, bool onlyUploadableFields) const
{
    for (const MapObject& mapping : m_mappings) {
        if (mapping.uploadable || !onlyUploadableFields) {
            table.Set(mapping.serverKey, mapping.write(mapping.field, onlyUploadableFields));
        }
    }
}

std::string_view ServerObjectMappings::TakeName(std::string_view& names)
{
    const size_t comma = names.find(',');
    const std::string_view name = Strings::Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

void ServerObjectMappings::Insert(const MapObject& mapping)
{
    if (std::ranges::count(m_mappings, mapping.serverKey, &MapObject::serverKey) == 0) {
        m_mappings.push_back(mapping);
    }
}

} // namespace VXServer
