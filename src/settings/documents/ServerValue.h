#pragma once

#include "engine/base/Json.h"
#include "engine/base/TypeName.h"
#include "settings/documents/ServerObjectBase.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VXServer {

struct ParseOptions {
    /// The server key, for messages.
    std::string_view key;
    /// An empty list empties its field; otherwise it leaves the field alone.
    bool initEmptyArrays = false;
};

// A server is loose about number types, so numbers and texts convert into one another, with a line
// in the log where that may lose something. False means that `field` was left as it was.
bool TryToCast(bool& field, const Json& value, std::string_view key);
bool TryToCast(int& field, const Json& value, std::string_view key);
bool TryToCast(int64_t& field, const Json& value, std::string_view key);
bool TryToCast(float& field, const Json& value, std::string_view key);
bool TryToCast(std::string& field, const Json& value, std::string_view key);

/// Logs an error unless `value` is of that kind or null.
bool ExpectKind(const Json& value, Json::Kind kind, std::string_view key);
void WarnOfMismatch(const Json& value, std::string_view expectedType, std::string_view key);
/// Logs that a value of the right type was refused, and why.
void RefuseValue(const Json& value, std::string_view complaint, std::string_view key);

/// What the log calls a plain type; empty for any other. The messages of a cast between a text and
/// a number give the full name, which is the name in our code.
template <class T>
inline constexpr std::string_view PLAIN_TYPE_NAME {};
// clang-format off
template <> inline constexpr std::string_view PLAIN_TYPE_NAME<bool> = "Boolean";
template <> inline constexpr std::string_view PLAIN_TYPE_NAME<int> = "Int32";
template <> inline constexpr std::string_view PLAIN_TYPE_NAME<int64_t> = "Int64";
template <> inline constexpr std::string_view PLAIN_TYPE_NAME<float> = "Single";
template <> inline constexpr std::string_view PLAIN_TYPE_NAME<std::string> = "String";
template <class T>
inline constexpr std::string_view FULL_TYPE_NAME = FullTypeName<T>();
template <> inline constexpr std::string_view FULL_TYPE_NAME<std::string> = "std::string";
// clang-format on

/// How one kind of field is read from a server response and written for one. `Parse` answers
/// whether the field took the value.
template <class T>
struct ServerValue {
    static bool Parse(T& field, const Json& value, const ParseOptions& options)
    {
        return TryToCast(field, value, options.key);
    }

    static Json Write(const T& field, bool /*onlyUploadable*/) { return field; }
};

template <std::derived_from<ServerObjectBase> Record>
struct ServerValue<Record> {
    static bool Parse(Record& field, const Json& value, const ParseOptions& options)
    {
        const bool isTable = ExpectKind(value, Json::Kind::OBJECT, options.key);
        if (isTable) {
            field.ParseResponse(value, true);
        }
        return isTable;
    }

    static Json Write(Record& field, bool onlyUploadable)
    {
        return field.GenerateHashTable(onlyUploadable);
    }
};

template <class T>
struct ServerValue<std::optional<T>> {
    static constexpr bool IS_TABLE =
        std::derived_from<T, ServerObjectBase> || requires { typename T::mapped_type; };

    static bool Parse(std::optional<T>& field, const Json& value, const ParseOptions& options)
    {
        T parsed = field.value_or(T {});
        // A value of another kind counts as an empty table, which still makes the record.
        const bool isTaken = ServerValue<T>::Parse(parsed, value, options) || IS_TABLE;
        if (isTaken) {
            field = std::move(parsed);
        }
        return isTaken;
    }

    static Json Write(std::optional<T>& field, bool onlyUploadable)
    {
        if (!field) {
            return IS_TABLE ? Json::Object() : Json();
        }
        return ServerValue<T>::Write(*field, onlyUploadable);
    }
};

/// Fills `array` from `list`, a decoded list, element by element. An empty list leaves the array
/// as it was unless `initEmptyArrays`. A record made from an element that is no table would pass
/// for a real one, so such an element leaves the whole array as it was; a plain element that does
/// not fit stands at its default.
template <class T>
bool ParseArray(std::vector<T>& array, const Json& list, bool initEmptyArrays, std::string_view key)
{
    if (list.Items().empty() && !initEmptyArrays) {
        return false;
    }
    std::vector<T> items;
    for (const Json& element : list.Items()) {
        T item {};
        if (!ServerValue<T>::Parse(item, element, { key, initEmptyArrays })
            && std::derived_from<T, ServerObjectBase>) {
            return false;
        }
        items.push_back(std::move(item));
    }
    array = std::move(items);
    return true;
}

template <class T>
struct ServerValue<std::vector<T>> {
    static bool Parse(std::vector<T>& field, const Json& value, const ParseOptions& options)
    {
        return ExpectKind(value, Json::Kind::ARRAY, options.key)
            && ParseArray(field, value, options.initEmptyArrays, options.key);
    }

    static Json Write(const std::vector<T>& field, bool onlyUploadable)
    {
        Json list = Json::Array();
        // A copy, because a record is written through its field table, which takes no const.
        for (T item : field) { // NOLINT(performance-for-range-copy)
            list.Push(ServerValue<T>::Write(item, onlyUploadable));
        }
        return list;
    }
};

template <class T, size_t Count>
struct ServerValue<std::array<T, Count>> {
    static bool Parse(std::array<T, Count>& field, const Json& value, const ParseOptions& options)
    {
        std::vector<T> items;
        if (!ServerValue<std::vector<T>>::Parse(items, value, options) || items.size() != Count) {
            return false;
        }
        std::ranges::move(items, field.begin());
        return true;
    }

    static Json Write(const std::array<T, Count>& field, bool onlyUploadable)
    {
        return ServerValue<std::vector<T>>::Write({ field.begin(), field.end() }, onlyUploadable);
    }
};

/// Merges the decoded table into `dictionary`, entry by entry: an entry that the table holds
/// replaces the one of its name. A plain value that does not fit is left out, with a warning that
/// names `key`, the dictionary's own.
template <class T>
void ParseDictionary(
    std::map<std::string, T>& dictionary, const Json& responseData, std::string_view key)
{
    for (const auto& [name, member] : responseData.Members()) {
        T entry = dictionary.contains(name) ? dictionary.at(name) : T {};
        if (ServerValue<T>::Parse(entry, member, { .key = name, .initEmptyArrays = true })) {
            dictionary[name] = std::move(entry);
        } else if (!PLAIN_TYPE_NAME<T>.empty() && !member.IsNull()) {
            WarnOfMismatch(member, PLAIN_TYPE_NAME<T>, key);
        }
    }
}

/// The dictionary as a table, each entry written as its kind is.
template <class T>
Json PopulateDict(std::map<std::string, T>& dictionary, bool onlyUploadableFields)
{
    Json table = Json::Object();
    for (auto& [name, entry] : dictionary) {
        table.Set(name, ServerValue<T>::Write(entry, onlyUploadableFields));
    }
    return table;
}

template <class T>
struct ServerValue<std::map<std::string, T>> {
    using Dictionary = std::map<std::string, T>;

    static bool Parse(Dictionary& field, const Json& value, const ParseOptions& options)
    {
        if (!ExpectKind(value, Json::Kind::OBJECT, options.key)) {
            return false;
        }
        ParseDictionary(field, value, options.key);
        return true;
    }

    static Json Write(Dictionary& field, bool onlyUploadable)
    {
        return PopulateDict(field, onlyUploadable);
    }
};

} // namespace VXServer
