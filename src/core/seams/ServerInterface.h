#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/save/BucketBase.h"

namespace VXAnalytics {
class BaseSchema;
}

namespace VXCore {

class DeviceSettingsManager;
class ServerInterface;

/// A back-end, as start-up drives it.
class IServer {
public:
    virtual ~IServer() = default;

    virtual void Initialise(
        Ref<ServerInterface> serverInterface, Ref<DeviceSettingsManager> deviceSettingsManager) = 0;
    virtual void DoOnApplicationPause(bool isPaused) = 0;
    virtual void DoOnApplicationQuit() = 0;
};

/// Where the project plugs a back-end into the service layer.
class ServerInterface : public BaseBehaviour {
public:
    /// The first that says so answers for the player.
    bool IsMainServer() const { return m_isMainServer; }

    virtual Ref<IServer> GetServer() = 0;
    /// Whether loading must wait for remote settings.
    virtual bool WaitForSettings() const = 0;

    virtual std::string GetPlayerID() const { return {}; }
    virtual std::string GetGameSegmentId() const { return {}; }
    virtual bool HasPlayer() const { return false; }
    virtual void UpdateGDPRConsentRecord(
        std::string_view /*consentID*/, bool /*agreed*/, int64_t /*timeStamp*/)
    {
    }
    virtual BucketList GetServerBuckets() const { return {}; }
    /// May add parameters to every analytics record.
    virtual void AddCustomAnalyticsParams(VXAnalytics::BaseSchema& /*schema*/) { }

private:
    bool m_isMainServer = false;

    COMPONENT(ServerInterface, BaseBehaviour, m_isMainServer);
};

} // namespace VXCore
