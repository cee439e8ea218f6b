/*
 * Passes each call on to the provider that the settings interface supplies, and answers null or
 * false until Initialise has stored that interface.
 */
#include "settings/managers/GameSettingsManager.h"

namespace VXGameSettings {

void GameSettingsManager::Initialise(Ref<GameSettingsInterface> settingsInterface)
{
    // Stored before the provider starts, so that a call coming back here during its start already
    // reaches it.
    m_gameSettingsInterface = settingsInterface;
    settingsInterface->GetGameSettingsServer().Initialise(settingsInterface);
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused)
{
    if (m_gameSettingsInterface) {
        m_gameSettingsInterface->GetGameSettingsServer().DoOnApplicationPause(isPaused);
    }
}

std::shared_ptr<const GameSettings> GameSettingsManager::GetGameSettings() const
{
    return m_gameSettingsInterface
        ? m_gameSettingsInterface->GetGameSettingsServer().GetGameSettings()
        : nullptr;
}

bool GameSettingsManager::HasSettings() const
{
    return m_gameSettingsInterface && m_gameSettingsInterface->HasSettings();
}

} // namespace VXGameSettings
