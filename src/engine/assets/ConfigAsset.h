#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/TypeInfo.h"

/// Ends the class of a config asset, as `COMPONENT` ends that of a component.
#define CONFIG(Class, Base, ...) DESCRIBED_CLASS(Class, Base __VA_OPT__(, ) __VA_ARGS__)

/// An asset that is a JSON object of authored fields; its member "type" names the class. Where one
/// is written in place of a path, "type" may be left out if it is the field's own.
class ConfigAsset : public Asset, public Described {
public:
    static AssetRef<ConfigAsset> Load(const std::string& path);
    static AssetRef<ConfigAsset> Parse(const FieldReader& reader, std::string_view wantedType);

    FIELDS();

protected:
    /// Runs once the fields are read, to work out whatever follows from them.
    virtual void OnLoaded() { }
};
