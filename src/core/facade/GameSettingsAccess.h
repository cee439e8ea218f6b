#pragma once

#include "core/facade/Zuvadiri.h"

#include <memory>

namespace VXGameSettings {
struct GameSettings;
}

namespace VXFirebase {
class ZindleGameSettings;
}

namespace VXCore {

/// The area of the services' settings. Their fields are in settings/adapters/GameSettings.h.
class GameSettingsAccess : public Tracked {
public:
    explicit GameSettingsAccess(Ref<VXGameSettings::GameSettingsManager> manager = {})
        : m_gameSettingsManager(manager)
    {
    }

    /// A snapshot, which new settings replace but never change. Null when there are none.
    std::shared_ptr<const VXGameSettings::GameSettings> GetCoreSettings() const;
    bool HasRemoteSettings() const;

private:
    Ref<VXGameSettings::GameSettingsManager> m_gameSettingsManager;
};

/// The area of the game's tuning. Its fields are in settings/tuning/ZindleGameSettings.h.
class ZindleGameSettingsAccess : public Tracked {
public:
    explicit ZindleGameSettingsAccess(Ref<VXZindle::ZindleGameSettingsManager> manager = {})
        : m_gameSettingsManager(manager)
    {
    }

    /// Null when there is none.
    const VXFirebase::ZindleGameSettings* GetZindleGameSettings() const;
    bool HasRemoteSettings() const;

private:
    Ref<VXZindle::ZindleGameSettingsManager> m_gameSettingsManager;
};

} // namespace VXCore
