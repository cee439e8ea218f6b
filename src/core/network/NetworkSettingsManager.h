#pragma once

#include "engine/base/Event.h"

namespace VXCore {

class CoreUIInterface;

/// Knows whether the device is offline, and whether the player may then play on. Remote settings
/// can demand a connection once the player has had enough games, boots and sessions.
class NetworkSettingsManager : public Tracked {
public:
    /// Asks the core UI for the force-connection pop-up, with its closed callback.
    static inline Event<Callback> ForceConnectionRequired;

    void Initialise(Ref<CoreUIInterface> coreUIInterface) { m_delegate = coreUIInterface; }

    bool IsInAirplaneMode() const;
    /// When play may not go on, asks for the force-connection pop-up and answers false.
    /// `closeCallback` is called when that closes.
    bool CheckCanPlay(Callback closeCallback) const;
    /// Whether the settings forbid this player to play offline.
    static bool IsConnectionDemanded();

private:
    Ref<CoreUIInterface> m_delegate;
};

} // namespace VXCore
