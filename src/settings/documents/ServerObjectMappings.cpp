#include "settings/documents/ServerObjectMappings.h"

#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace VXServer {
namespace {

std::string NameOf(std::type_index type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace

std::unordered_map<std::type_index, ServerObjectMappings::KeyTable>& ServerObjectMappings::Map()
{
    // Never destroyed: objects that are statics may be used during exit.
    static auto& s_map = *new std::unordered_map<std::type_index, KeyTable>;
    return s_map;
}

ServerObjectMappings::KeyTable* ServerObjectMappings::Find(std::type_index type)
{
    const auto table = Map().find(type);
    return table == Map().end() ? nullptr : &table->second;
}

bool ServerObjectMappings::CreateNewType(std::type_index type)
{
    return Map().try_emplace(type).second;
}

void ServerObjectMappings::AddMapping(
    std::type_index type, std::string_view serverKey, Field field, bool uploadable)
{
    KeyTable* table = Find(type);
    if (table && std::ranges::count(*table, serverKey, &MapObject::serverKey) == 0) {
        table->push_back({ std::string(serverKey), field, uploadable });
    }
}

std::vector<std::string_view> ServerObjectMappings::GetKeys(std::type_index type)
{
    const KeyTable* table = Find(type);
    if (!table) {
        Debugger::Error("s_map does not contain type: " + NameOf(type));
        return {};
    }
    std::vector<std::string_view> keys;
    keys.reserve(table->size());
    for (const MapObject& mapping : *table) {
        keys.push_back(mapping.serverKey);
    }
    return keys;
}

const ServerObjectMappings::Field* ServerObjectMappings::GetValue(
    std::type_index type, std::string_view serverKey)
{
    KeyTable* table = Find(type);
    if (!table) {
        return nullptr;
    }
    const auto mapping = std::ranges::find(*table, serverKey, &MapObject::serverKey);
    return mapping == table->end() ? nullptr : &mapping->field;
}

bool ServerObjectMappings::GetUploadable(std::type_index type, std::string_view serverKey)
{
    const KeyTable* table = Find(type);
    if (!table) {
        return false;
    }
    const auto mapping = std::ranges::find(*table, serverKey, &MapObject::serverKey);
    return mapping != table->end() && mapping->uploadable;
}

void ServerObjectMappings::ParseResponseForKeys(ServerObjectBase& object, const Json& responseData,
    const std::vector<std::string_view>& keys, bool initEmptyArrays)
{
    const std::type_index type = typeid(object);
    for (const std::string_view key : keys) {
        const Field* field = GetValue(type, key);
        if (const Json& value = responseData[key]; field && !value.IsNull()) {
            field->parse(field->In(object), value, { key, initEmptyArrays });
        }
    }
}

void ServerObjectMappings::PopulateHashTable(
    ServerObjectBase& object, Json& table, bool onlyUploadableFields)
{
    const KeyTable* keys = Find(typeid(object));
    if (!keys) {
        Debugger::Error("s_map does not contain type: " + NameOf(typeid(object)));
        return;
    }
    for (const MapObject& mapping : *keys) {
        if (mapping.uploadable || !onlyUploadableFields) {
            table.Set(mapping.serverKey,
                mapping.field.write(mapping.field.In(object), onlyUploadableFields));
        }
    }
}

void ServerObjectMappings::ChangeKey(std::string_view from, std::string_view to)
{
    if (KeyTable* table = Find(m_type)) {
        for (MapObject& mapping : *table) {
            if (mapping.serverKey == from) {
                mapping.serverKey = to;
            }
        }
    }
}

void ServerObjectMappings::RemoveKey(std::string_view serverKey)
{
    if (KeyTable* table = Find(m_type)) {
        std::erase_if(*table,
            [serverKey](const MapObject& mapping) { return mapping.serverKey == serverKey; });
    }
}

std::string_view ServerObjectMappings::TakeName(std::string_view& names)
{
    const size_t comma = names.find(',');
    const std::string_view name = Strings::Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

} // namespace VXServer
