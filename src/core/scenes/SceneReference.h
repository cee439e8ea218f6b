#pragma once

#include "engine/assets/Fields.h"

#include <string>

namespace VXCore {

/// A scene, by name. In a file it is that name, or "" for none; a name with no scene is an error.
struct SceneReference {
    std::string m_name;

    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }
};

} // namespace VXCore

DECLARE_FIELD_CODEC(VXCore::SceneReference);
