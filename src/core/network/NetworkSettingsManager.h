#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace VXCore {

class CoreUIInterface;

/// What the device says of its connection.
class NetworkSettings {
public:
    virtual ~NetworkSettings() = default;

    /// True while the device reaches no network.
    virtual bool IsAirplaneMode() const;
};

/// Knows whether the device is offline, and whether the player may then play on. Remote settings
/// can demand a connection once the player has had enough games, boots and sessions.
class NetworkSettingsManager : public Tracked {
public:
    void Initialise(Ref<CoreUIInterface> coreUIInterface);

    const NetworkSettings& Settings() const { return *m_settings; }
    bool IsInAirplaneMode() const { return m_settings->IsAirplaneMode(); }
    /// When play may not go on, shows the force-connection pop-up and answers false.
    /// `closeCallback` is called when that closes.
    bool CheckCanPlay(Callback closeCallback) const;

private:
    /// Whether the settings forbid this player to play offline.
    static bool IsConnectionDemanded();

    std::unique_ptr<NetworkSettings> m_settings = std::make_unique<NetworkSettings>();
    Ref<CoreUIInterface> m_delegate;
};

} // namespace VXCore
