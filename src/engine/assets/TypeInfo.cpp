/*
 * Keeps the process-wide table of described classes, filled through Register and searched by Find
 * under a full or bare name.
 */
#include "engine/assets/TypeInfo.h"

#include <map>

namespace {

struct Registry {
    std::map<std::string_view, TypeInfo> byFullName;
    std::multimap<std::string_view, const TypeInfo*> byName;
};

// Made on first use, because classes register from static initialisers in other units, whose order
// is not fixed.
Registry& TheRegistry()
{
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

FieldList Described::GetFields()
{
    return GetType().listFields(*this);
}

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const Registry& registry = TheRegistry();
    if (const auto exact = registry.byFullName.find(name); exact != registry.byFullName.end()) {
        return &exact->second;
    }
    return registry.byName.count(name) == 1 ? registry.byName.find(name)->second : nullptr;
}

const TypeInfo& TypeInfo::Register(TypeInfo type)
{
    Registry& registry = TheRegistry();
    const TypeInfo& kept =
        registry.byFullName.emplace(type.fullName, std::move(type)).first->second;
    // Map nodes do not move, so this pointer and the returned reference outlast later
    // registrations.
    registry.byName.emplace(kept.name, &kept);
    return kept;
}
