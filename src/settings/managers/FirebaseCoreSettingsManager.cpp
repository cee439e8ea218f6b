/*
 * Keeps a snapshot of the remote record "CoreSettings" and reads it again at each remote-config
 * update, then sends the settings event and an analytics event with the loading time. Pauses are
 * timed along the way, so that time spent away can be taken off that figure.
 */
#include "settings/managers/FirebaseCoreSettingsManager.h"

#include "analytics/schemas/AppSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/FirebaseAccess.h"
#include "core/stats/UseStatsManager.h"
#include "framework/loading/VXLoadGameSettings.h"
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
        // A pause at 1,000 ms and a return at 4,000 ms add 3,000.
        m_totalTimeInPause += Time::EpochMilliseconds() - m_lastPauseTime;
    }
}

Routine FirebaseCoreSettingsManager::SendGameSettingsUpdatedDelayed()
{
    co_await NextFrame();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
}

void FirebaseCoreSettingsManager::ReadSettings()
{
    m_settings = Zuvadiri::Firebase()->Server.Get<FirebaseGameSettings>("CoreSettings");
}

void FirebaseCoreSettingsManager::OnRemoteConfigUpdated()
{
    // A listener that calls GetGameSettings from the event must find the new snapshot, so the read
    // comes first.
    ReadSettings();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void FirebaseCoreSettingsManager::SendGameSettingsReceivedAnalyticEvent() const
{
    const auto useStats = Zuvadiri::Core()->GetUseStats();
    if (!useStats) {
        return;
    }
    const int64_t start = VXGameCore::VXLoadGameSettings::LoadingStartTime;
    // A negative start gives 0. Otherwise a start at 10,000, pauses of 3,000 and a clock at 18,000
    // give 5,000 ms.
    const int64_t duration = start < 0 ? 0 : Time::EpochMilliseconds() - start - m_totalTimeInPause;
    Zuvadiri::Analytics()->AddEvent(VXAnalytics::GameSettingsReceivedSchema(
        static_cast<float>(duration), useStats->GetNumberOfBoots()));
}

} // namespace VXFirebase
