#pragma once

#include "engine/base/Event.h"

namespace VXGameSettings {

struct GameSettingsEvents {
    /// Fresh remote settings are in force: read them again. Never sent while offline.
    static inline Event<> GameSettingsUpdated;
};

} // namespace VXGameSettings
