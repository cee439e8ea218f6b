/*
 * Reads remote config values and records through the server manager, and falls back to the
 * caller's default, or to null for a record, when there is none. The typed Get in the header
 * builds on the untyped one here and reports a record of the wrong class through ReportWrongType.
 */
#include "core/facade/FirebaseAccess.h"

#include "core/logging/Debugger.h"
#include "settings/remote/FirebaseServerManager.h"

#include <fmt/core.h>

using VXFirebase::FirebaseConfigAsset;

namespace VXCore {

void Zuvadiri::InitialiseFirebaseServer(Ref<VXFirebase::FirebaseServerManager> serverManager)
{
    // Fill must come first, since the next line writes into the area it sets up. The server access
    // is replaced whole, so a copy of it taken earlier keeps its old manager.
    Fill(Instance().m_firebaseAccess);
    Firebase()->Server = FirebaseServerAccess(serverManager);
}

bool FirebaseServerAccess::GetBool(std::string_view key, bool defaultValue) const
{
    return m_serverManager ? m_serverManager->GetBool(key, defaultValue) : defaultValue;
}

double FirebaseServerAccess::GetDouble(std::string_view key, double defaultValue) const
{
    return m_serverManager ? m_serverManager->GetDouble(key, defaultValue) : defaultValue;
}

int64_t FirebaseServerAccess::GetLong(std::string_view key, int64_t defaultValue) const
{
    return m_serverManager ? m_serverManager->GetLong(key, defaultValue) : defaultValue;
}

OptionalText FirebaseServerAccess::GetString(std::string_view key, OptionalText defaultValue) const
{
    return m_serverManager ? m_serverManager->GetString(key, defaultValue) : defaultValue;
}

bool FirebaseServerAccess::HasConnected() const
{
    return m_serverManager && m_serverManager->HasConnected();
}

AssetRef<const FirebaseConfigAsset> FirebaseServerAccess::Get(
    std::string_view name, std::string_view subDirectory, bool keepInMemory) const
{
    return m_serverManager ? m_serverManager->Get(name, subDirectory, keepInMemory) : nullptr;
}

void FirebaseServerAccess::ReportWrongType(
    const FirebaseConfigAsset& record, std::string_view wantedType)
{
    // For a record at "a/b" of type X where Y was wanted, the text reads: The config asset 'a/b'
    // is a X, not a Y.
    Debugger::Error(fmt::format("The config asset '{}' is a {}, not a {}", record.GetPath(),
        record.GetType().name, wantedType));
}

} // namespace VXCore
