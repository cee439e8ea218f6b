#include "settings/documents/ServerObjectFactory.h"

#include <algorithm>

namespace VXServer {

std::unique_ptr<ServerObjectDocument> ServerObjectFactory::CreateInstance(
    std::string_view objectType)
{
    const Registration* registration = Find(objectType);
    return registration ? registration->create() : nullptr;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type)
{
    const auto found = std::ranges::find(s_types, type, &Registration::type);
    return found == s_types.end() ? std::nullopt : std::optional(found->objectType);
}

const ServerObjectFactory::Registration* ServerObjectFactory::Find(std::string_view objectType)
{
    const auto found = std::ranges::find(s_types, objectType, &Registration::objectType);
    return found == s_types.end() ? nullptr : &*found;
}

} // namespace VXServer
