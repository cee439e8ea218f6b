#pragma once

#include "engine/base/Event.h"

namespace VXGameSettings {

struct GameSettingsEvents {
    using BasicEvent = Event<>;

    /// Fresh remote settings are in force: read them again. Never sent while offline.
    static inline BasicEvent GameSettingsUpdated;
    /// This build is older than the remote settings allow. Sent at most once, after the splash.
    static inline BasicEvent ForceUpgradeRequired;

    static void SendGameSettingsUpdatedEvent() { GameSettingsUpdated.Send(); }
};

} // namespace VXGameSettings
