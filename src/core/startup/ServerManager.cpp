/*
 * Takes the server out of each interface and keeps it, so that pause and quit calls can be passed
 * to the kept servers from first to last.
 */
#include "core/startup/ServerManager.h"

namespace VXCore {

void ServerManager::RegisterServerInterface(
    Ref<ServerInterface> serverInterface, Ref<DeviceSettingsManager> deviceSettingsManager)
{
    const Ref<IServer> server = serverInterface->GetServer();
    server->Initialise(serverInterface, deviceSettingsManager);
    // Kept only once initialised. Duplicates are not filtered: two registrations make two entries.
    m_servers.push_back(server);
}

void ServerManager::DoOnApplicationPause(bool paused)
{
    for (const Ref<IServer>& server : m_servers) {
        server->DoOnApplicationPause(paused);
    }
}

void ServerManager::DoOnApplicationQuit()
{
    for (const Ref<IServer>& server : m_servers) {
        server->DoOnApplicationQuit();
    }
}

} // namespace VXCore
