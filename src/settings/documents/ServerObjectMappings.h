#pragma once

#include "engine/assets/Fields.h"
#include "settings/documents/ServerValue.h"

#include <string_view>
#include <vector>

namespace VXServer {

/// The key table of a server object: which key of a response stands for which of its fields, in the
/// order in which they are read and written. Like a `FieldList` it points into the object.
class ServerObjectMappings {
public:
    struct MapObject {
        std::string_view serverKey;
        void* field;
        bool uploadable;
        void (*parse)(void* field, const Json& value, const ParseOptions& options);
        Json (*write)(void* field, bool onlyUploadable);
    };

    /// Of two fields with one key the first holds. `serverKey` must outlive the table.
    template <class T>
    void AddMapping(std::string_view serverKey, T& field, bool uploadable = false)
    {
        const auto parse = [](void* address, const Json& value, const ParseOptions& options) {
            ServerValue<T>::Parse(*static_cast<T*>(address), value, options);
        };
        const auto write = [](void* address, bool onlyUploadable) {
            return ServerValue<T>::Write(*static_cast<T*>(address), onlyUploadable);
        };
        Insert({ serverKey, &field, uploadable, parse, write });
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

    std::vector<std::string_view> GetKeys() const;

    void ParseResponseForKeys(const Json& responseData, bool initEmptyArrays) const;
    void PopulateHashTable(Json& table, bool onlyUploadableFields) const;

private:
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

    /// Removes the first name of a comma-separated list, and returns it.
    static std::string_view TakeName(std::string_view& names);
    void Insert(const MapObject& mapping);

    std::vector<MapObject> m_mappings;
};

} // namespace VXServer
