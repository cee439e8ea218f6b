#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/base/Strings.h"

#include <string>

/// A config asset of which the game has one, at "Configs/" plus the name of its class.
template <class T>
class GenericConfig : public ConfigAsset {
public:
    static constexpr std::string_view CONFIG_LOCATION_OLD = "Configs";

    /// Loaded on first use. While there is no such file this is none, and is sought again each
    /// time.
    static const AssetRef<T>& Instance()
    {
        if (!s_instance) {
            Load();
        }
        return s_instance;
    }

    static void SetInstance(AssetRef<T> instance) { s_instance = std::move(instance); }

    /// The asset loader's own, by path.
    using ConfigAsset::Load;

    /// By the name of its class, or else under "Configs/".
    static void Load()
    {
        const std::string name = Strings::Replace(FullTypeName<T>(), "::", ".");
        s_instance = Assets::Find<T>(name);
        if (!s_instance) {
            s_instance = Assets::Find<T>(std::string(CONFIG_LOCATION_OLD) + '/' + name);
        }
    }

private:
    static inline AssetRef<T> s_instance;
};
