#pragma once

#include "engine/base/Event.h"

namespace VXGameSettings {

struct GameSettingsEvents {
    /// Fresh remote settings are in force: read them again. Never sent while offline.
    static inline Event<> GameSettingsUpdated;
    /// This build is older than the remote settings allow. Sent at most once, after the splash.
    static inline Event<> ForceUpgradeRequired;
};

} // namespace VXGameSettings
