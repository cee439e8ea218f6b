#pragma once

#include "core/json/JsonValue.h"

#include <map>
#include <string>
#include <vector>

namespace VXCore {

/// The texts of one language. A text is found by its key path: the keys from the top of the file's
/// "text" down to it, joined with ".".
class LocalisedLanguage {
public:
    using ArrayMap = std::map<std::string, std::vector<std::string>, std::less<>>;

    /// A fault in the file is logged, and what was read before it is kept.
    explicit LocalisedLanguage(std::string_view json);

    /// Empty when the file failed before its "locale".
    const std::string& ID() const { return m_id; }
    int Version() const { return m_version; }
    /// Texts and nested tables of texts.
    const Hashtable& Strings() const { return m_strings; }
    /// By full key path.
    const ArrayMap& Arrays() const { return m_arrays; }

    /// Null unless the path leads to a text.
    const std::string* FindText(std::string_view key) const;

private:
    void Parse(std::string_view json);
    void ParseRecursive(const Hashtable& table, Hashtable& map, const std::string& path);

    std::string m_id;
    int m_version = 0;
    Hashtable m_strings;
    ArrayMap m_arrays;
};

} // namespace VXCore
