#pragma once

#include "engine/assets/Fields.h"

#include <string>

/// The type of every authored field that names a localised text. It is used like a string, but a
/// key that the default language lacks is an error of content. It may be empty.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) { }

    /// Whether the default language has such a text. For `CheckContent`, where a key is put
    /// together from pieces.
    static bool Exists(std::string_view key);
};

DECLARE_FIELD_CODEC(TextKey);
