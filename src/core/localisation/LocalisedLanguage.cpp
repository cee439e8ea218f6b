/*
 * Turns a language file into a nested table of texts and a flat map of arrays. Parse reads the
 * version and the locale, then ParseRecursive fills both containers, and FindText later walks the
 * nested table along a key path.
 */
#include "core/localisation/LocalisedLanguage.h"

#include "core/json/JsonSerializer.h"
#include "engine/assets/ContentError.h"
#include "engine/base/Log.h"

namespace VXCore {
namespace {

template <class T>
const T& Expect(const JsonValue& value, std::string_view place)
{
    const T* typed = value.As<T>();
    if (!typed) {
        throw ContentError(fmt::format("{} is missing or of the wrong type", place));
    }
    return *typed;
}

} // namespace

LocalisedLanguage::LocalisedLanguage(std::string_view json)
{
    try {
        Parse(json);
    } catch (const ContentError& failure) {
        Log::Error("The text file is not in JSON format, {}", failure.what());
    }
}

void LocalisedLanguage::Parse(std::string_view json)
{
    const JsonValue file = JsonSerializer::JsonDecode(json);
    const auto& root = Expect<Hashtable>(file, "its object");
    const JsonValue& text = root.Get("text");
    const auto& table = Expect<Hashtable>(text, "text");
    // Version and id are stored before the texts are read, so a fault among the texts leaves a
    // language that can still be registered with those read so far.
    m_version = Expect<int>(root.Get("version"), "version");
    m_id = Expect<std::string>(root.Get("locale"), "locale");
    ParseRecursive(table, m_strings, "");
}

void LocalisedLanguage::ParseRecursive(
    const Hashtable& table, Hashtable& map, const std::string& path)
{
    for (const auto& [key, value] : table) {
        const std::string fullKey = path.empty() ? key : fmt::format("{}.{}", path, key);
        if (const auto* items = value.As<ArrayList>()) {
            for (const JsonValue& item : *items) {
                m_arrays[fullKey].push_back(Expect<std::string>(item, fullKey));
            }
        } else if (const auto* nested = value.As<Hashtable>()) {
            // The empty table is put in place first and then filled there by the recursion. Tables
            // nest under the bare key, whereas arrays lie flat and need the full one, such as
            // "Shop.Names".
            map[key] = Hashtable();
            ParseRecursive(*nested, *map[key].As<Hashtable>(), fullKey);
        } else {
            map[key] = Expect<std::string>(value, fullKey);
        }
    }
}

const std::string* LocalisedLanguage::FindText(std::string_view key) const
{
    const Hashtable* table = &m_strings;
    // For "Shop.Buy.Title" the loop steps into "Shop" and "Buy" and leaves "Title" for the last
    // look-up. A step that does not lead to a table makes the pointer null, which ends the loop.
    for (size_t dot = key.find('.'); table && dot != key.npos; dot = key.find('.')) {
        table = table->Get(key.substr(0, dot)).As<Hashtable>();
        key.remove_prefix(dot + 1);
    }
    return table ? table->Get(key).As<std::string>() : nullptr;
}

} // namespace VXCore
