#pragma once

#include "core/facade/Zuvadiri.h"
#include "engine/base/Strings.h"
#include "settings/remote/FirebaseConfigAsset.h"

namespace VXCore {

/// Remote records and values: see `FirebaseServerManager`. With no server there are no records, and
/// every value is its default.
class FirebaseServerAccess {
public:
    explicit FirebaseServerAccess(Ref<VXFirebase::FirebaseServerManager> serverManager)
        : m_serverManager(serverManager)
    {
    }

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    OptionalText GetString(std::string_view key, OptionalText defaultValue = {}) const;
    bool HasConnected() const;

    AssetRef<const VXFirebase::FirebaseConfigAsset> Get(
        std::string_view name, std::string_view subDirectory = {}, bool keepInMemory = false) const;

    /// Null, and logged, for a record of another class too.
    template <std::derived_from<VXFirebase::FirebaseConfigAsset> Record>
    AssetRef<const Record> Get(
        std::string_view name, std::string_view subDirectory = {}, bool keepInMemory = false) const
    {
        const auto found = Get(name, subDirectory, keepInMemory);
        auto record = std::dynamic_pointer_cast<const Record>(found);
        if (found && !record) {
            ReportWrongType(*found, TypeName<Record>());
        }
        return record;
    }

private:
    static void ReportWrongType(
        const VXFirebase::FirebaseConfigAsset& record, std::string_view wantedType);

    Ref<VXFirebase::FirebaseServerManager> m_serverManager;
};

/// The remote-config area of the facade.
class FirebaseAccess : public Tracked {
public:
    explicit FirebaseAccess(Ref<VXFirebase::FirebaseServerManager> serverManager = {})
        : Server(serverManager)
    {
    }

    FirebaseServerAccess Server;
};

} // namespace VXCore
