#pragma once

#include "engine/assets/Fields.h"
#include "settings/documents/ServerValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VXServer {

/// The key tables of all server object classes: which key of a response stands for which field of
/// the class, in the order in which they are read and written. Each class's table is built once,
/// from the `AddMappings` of its first object to be used, and never changes after. An object of
/// the class passes itself to `AddMappings` as the table to fill. Main thread only.
class ServerObjectMappings {
public:
    /// A field of the class: where it lies in an object, and how its value is read and written.
    struct Field {
        std::ptrdiff_t offset;
        bool (*parse)(void* field, const Json& value, const ParseOptions& options);
        Json (*write)(void* field, bool onlyUploadable);

        void* In(ServerObjectBase& object) const
        {
            return reinterpret_cast<std::byte*>(&object) + offset;
        }
    };

    struct MapObject {
        std::string serverKey;
        Field field;
        bool uploadable;
    };

    /// In the order of registration.
    using KeyTable = std::vector<MapObject>;

    /// Adds an empty table for the class when it has none, and answers whether it did.
    static bool CreateNewType(std::type_index type);
    /// Adds the key unless the table holds it already: of two fields with one key the first holds.
    /// Does nothing for a class with no table.
    static void AddMapping(
        std::type_index type, std::string_view serverKey, Field field, bool uploadable);
    /// The server keys of the class, or none, with an error, when it has no table.
    static std::vector<std::string_view> GetKeys(std::type_index type);
    /// The field of the key, or null.
    static const Field* GetValue(std::type_index type, std::string_view serverKey);
    static bool GetUploadable(std::type_index type, std::string_view serverKey);

    /// Fills the fields of `object` from the response, for those of `keys` that it holds.
    static void ParseResponseForKeys(ServerObjectBase& object, const Json& responseData,
        const std::vector<std::string_view>& keys, bool initEmptyArrays);
    static void PopulateHashTable(ServerObjectBase& object, Json& table, bool onlyUploadableFields);

    /// The field is one of the registering object's own, named by reference.
    template <class T>
    void AddMapping(std::string_view serverKey, T& field, bool uploadable = false)
    {
        const auto parse = [](void* address, const Json& value, const ParseOptions& options) {
            return ServerValue<T>::Parse(*static_cast<T*>(address), value, options);
        };
        const auto write = [](void* address, bool onlyUploadable) {
            return ServerValue<T>::Write(*static_cast<T*>(address), onlyUploadable);
        };
        const std::ptrdiff_t offset = reinterpret_cast<const std::byte*>(&field)
            - reinterpret_cast<const std::byte*>(&m_object);
        AddMapping(m_type, serverKey, { offset, parse, write }, uploadable);
        RegisterNestedType<T>();
    }

    /// Maps each field that the record's own `FIELDS` lists under its declared name.
    template <class Record>
    void AddDeclaredNames(Record& record)
    {
        DeclaredNames list { *this };
        record.ListFields(list);
    }

    /// Gives a mapped field another key.
    void ChangeKey(std::string_view from, std::string_view to);
    void RemoveKey(std::string_view serverKey);

private:
    friend class ServerObjectBase;

    /// Stands in for a `FieldList`, to learn the names and the types of a record's fields.
    struct DeclaredNames {
        ServerObjectMappings& keys;

        template <class Base, class Record>
        void AddBase(Record&)
        {
        }

        template <class... Types>
        void Add(std::string_view names, Types&... fields)
        {
            (keys.AddMapping(TakeName(names), fields), ...);
        }
    };

    template <class T>
    struct Nested {
        using Type = T;
    };
    template <class T>
    struct Nested<std::optional<T>> : Nested<T> { };
    template <class T>
    struct Nested<std::vector<T>> : Nested<T> { };
    template <class T, size_t Count>
    struct Nested<std::array<T, Count>> : Nested<T> { };
    template <class T>
    struct Nested<std::map<std::string, T>> : Nested<T> { };

    /// The table of the object that is registering.
    ServerObjectMappings(const ServerObjectBase& object, std::type_index type)
        : m_object(object)
        , m_type(type)
    {
    }

    /// A field that holds server objects, or lists or dictionaries of them, registers their class
    /// now, by a throw-away object.
    template <class T>
    static void RegisterNestedType()
    {
        using Type = typename Nested<T>::Type;
        if constexpr (std::derived_from<Type, ServerObjectBase>) {
            Type probe;
            static_cast<ServerObjectBase&>(probe).RegisterMappings();
        }
    }

    static std::unordered_map<std::type_index, KeyTable>& Map();
    static KeyTable* Find(std::type_index type);
    /// Removes the first name of a comma-separated list, and returns it.
    static std::string_view TakeName(std::string_view& names);

    const ServerObjectBase& m_object;
    std::type_index m_type;
};

} // namespace VXServer
