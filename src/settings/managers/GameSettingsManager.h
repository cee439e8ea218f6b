#pragma once

#include "settings/managers/GameSettingsInterface.h"

namespace VXGameSettings {

/// The service that stands for the project's settings provider. With no provider it has no
/// settings.
class GameSettingsManager : public Tracked {
public:
    void Initialise(Ref<GameSettingsInterface> settingsInterface);
    void DoOnApplicationPause(bool isPaused);

    std::shared_ptr<const GameSettings> GetGameSettings() const;
    bool HasSettings() const;

private:
    Ref<GameSettingsInterface> m_gameSettingsInterface;
};

} // namespace VXGameSettings
