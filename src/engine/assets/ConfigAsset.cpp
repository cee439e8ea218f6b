/*
 * Makes config assets from JSON: the type name picks the class, the fields are read into a new
 * object, and `OnLoaded` runs before `CheckContent`, so that the check sees the derived values
 * too.
 */
#include "engine/assets/ConfigAsset.h"

#include <fmt/core.h>

AssetRef<ConfigAsset> ConfigAsset::Load(const std::string& path)
{
    const std::string file = path + ".json";
    const std::optional<Json> json = Assets::ReadJson(file);
    return json ? Parse(FieldReader(*json, { .place = file }), "") : nullptr;
}

AssetRef<ConfigAsset> ConfigAsset::Parse(const FieldReader& reader, std::string_view wantedType)
{
    std::string typeName(wantedType);
    reader.ReadIfPresent("type", typeName);
    const TypeInfo* type = TypeInfo::Find(typeName);
    // An unknown name, a type without `create` and a class that is no config asset all end as null
    // and share one complaint.
    const std::shared_ptr<Described> made = type && type->create ? type->create() : nullptr;
    auto config = std::dynamic_pointer_cast<ConfigAsset>(made);
    if (!config) {
        reader.Member("type").Fail(fmt::format("unknown config type \"{}\"", typeName));
    }
    // "type" is no field of the class, and a strict read would refuse it if it were not passed
    // over.
    config->GetFields().Read(reader, "type");
    try {
        config->OnLoaded();
        config->CheckContent();
    } catch (const ContentError& error) {
        reader.Fail(error.what());
    }
    return config;
}
