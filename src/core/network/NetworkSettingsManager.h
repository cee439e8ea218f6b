#pragma once

#include "engine/base/Ref.h"

namespace VXCore {

class CoreUIInterface;

/// Knows whether the device is offline, and whether the player may then play on. Remote settings
/// can demand a connection once the player has had enough games, boots and sessions.
class NetworkSettingsManager : public Tracked {
public:
    void Initialise(Ref<CoreUIInterface> coreUIInterface) { m_delegate = coreUIInterface; }

    bool IsInAirplaneMode() const;
    /// When play may not go on, shows the force-connection pop-up and answers false.
    /// `closeCallback` is called when that closes.
    bool CheckCanPlay(Callback closeCallback) const;

private:
    /// Whether the settings forbid this player to play offline.
    static bool IsConnectionDemanded();

    Ref<CoreUIInterface> m_delegate;
};

} // namespace VXCore
