#pragma once

#include "core/seams/ServerInterface.h"

#include <vector>

namespace VXCore {

/// Drives the project's back-ends through start, pause and quit, in the order of registration.
class ServerManager {
public:
    void RegisterServerInterface(Ref<ServerInterface> serverInterface,
        Ref<DeviceSettingsManager> deviceSettingsManager = {});
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit();

private:
    std::vector<Ref<IServer>> m_servers;
};

} // namespace VXCore
