#include "settings/managers/FirebaseCoreSettingsManager.h"

#include "core/facade/FirebaseAccess.h"
#include "settings/adapters/FirebaseGameSettings.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/remote/RemoteConfigManager.h"

using VXCore::Zuvadiri;
using VXGameSettings::GameSettingsEvents;

namespace VXFirebase {

void FirebaseCoreSettingsManager::Initialise(Ref<GameSettingsInterface> /*settingsInterface*/)
{
    ReadSettings();
    RemoteConfigManager::OnRemoteConfigUpdated.Subscribe(
        this, &FirebaseCoreSettingsManager::OnRemoteConfigUpdated);
}

void FirebaseCoreSettingsManager::DoOnApplicationPause(bool isPaused)
{
    if (isPaused) {
        m_lastPauseTime = Time::EpochMilliseconds();
    } else if (m_lastPauseTime > 0) {
        m_totalTimeInPause += Time::EpochMilliseconds() - m_lastPauseTime;
    }
}

Routine FirebaseCoreSettingsManager::SendGameSettingsUpdatedDelayed()
{
    co_await NextFrame();
    GameSettingsEvents::GameSettingsUpdated.Send();
}

void FirebaseCoreSettingsManager::ReadSettings()
{
    m_settings = Zuvadiri::Firebase()->Server.Get<FirebaseGameSettings>("CoreSettings");
}

void FirebaseCoreSettingsManager::OnRemoteConfigUpdated()
{
    ReadSettings();
    GameSettingsEvents::GameSettingsUpdated.Send();
}

} // namespace VXFirebase
