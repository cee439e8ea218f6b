/*
 * Registers itself with the game core at Start, and unregisters when settings arrive or when the
 * countdown ends. Both paths go through SendGameLoadedEvent, which lets a single record out, at
 * once or, while analytics is absent, by way of a file-level flag and the splash event. The
 * arrival of settings does not stop the countdown, so both paths can run for one component.
 */
#include "framework/loading/VXLoadGameSettings.h"

#include "analytics/schemas/AppSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/TextFormat.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

using VXCore::Zuvadiri;
using VXGameSettings::GameSettingsEvents;

namespace VXGameCore {
namespace {

/// Loading makes long frames, which must not use up the wait.
constexpr float LONGEST_COUNTED_FRAME = 1.0f / 30;

void Note(const std::string& text)
{
    Debugger::Log("VXLoadGameSettings " + text, SharedSystems::LOADING);
}

int NumberOfBoots()
{
    const auto useStats = Zuvadiri::Core()->GetUseStats();
    return useStats ? useStats->GetNumberOfBoots() : 0;
}

void SendGameLoaded(bool settingsReceived)
{
    Zuvadiri::Analytics()->AddEvent(
        VXAnalytics::GameLoadedSchema(NumberOfBoots(), settingsReceived));
}

/// For a record that waits for analytics to start.
bool s_pendingSettingsReceived = false;

void SendPendingGameLoaded(bool /*comingFromSplash*/)
{
    SendGameLoaded(s_pendingSettingsReceived);
}

} // namespace

void VXLoadGameSettings::Start()
{
    Note("Started");
    Zuvadiri::GameCore()->RegisterObject(this);
    GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &VXLoadGameSettings::HandleGameSettingsUpdated);

    const int boots = NumberOfBoots();
    m_timeRemaining = static_cast<float>(GetWaitMilliseconds(boots)) / 1000;
    LoadingStartTime = Time::EpochMilliseconds();
    Note(FormatText("{0} boot. Will wait {1} second.", boots, m_timeRemaining));
}

void VXLoadGameSettings::Update()
{
    if (m_hasTimedOut) {
        return;
    }
    // A hitch of 2 s counts as 1/30 s, so a wait of 1000 ms lasts for about 30 updates at least.
    // Unscaled time keeps the wait independent of the game's time scale.
    m_timeRemaining -= std::min(Time::UnscaledDelta(), LONGEST_COUNTED_FRAME);
    if (m_timeRemaining <= 0) {
        TimeRanOut();
    }
}

void VXLoadGameSettings::OnDestroy()
{
    Note("Class Destroyed.");
    // The event is static and outlives this component, so the subscription made in Start has to
    // end here.
    GameSettingsEvents::GameSettingsUpdated.UnsubscribeAll(this);
}

int64_t VXLoadGameSettings::GetWaitMilliseconds(int boots) const
{
    // Missing use stats count as 0 boots and so take this branch too. From the second boot on the
    // core settings decide, with 1000 ms when there are none.
    if (boots < 2) {
        return m_waitForSettings ? TIME_WAIT_MS_FIRST_BOOT : TIME_WAIT_MS_OTHER_BOOT;
    }
    const auto settings = Zuvadiri::GameSettings()->GetCoreSettings();
    return settings ? settings->gameCore.timeoutOnSubsequentBoots : TIME_WAIT_MS_OTHER_BOOT;
}

void VXLoadGameSettings::TimeRanOut()
{
    m_hasTimedOut = true;
    Note("Time for wait has passed.");
    SendGameLoadedEvent(false);
    OnTimerRunOut.Send();
    UnregisterObject();
}

void VXLoadGameSettings::HandleGameSettingsUpdated()
{
    Note("GameSettings Loaded.");
    SendGameLoadedEvent(true);
    UnregisterObject();
}

void VXLoadGameSettings::SendGameLoadedEvent(bool settingsReceived)
{
    // The order matters: without use stats the exchange is not reached, so a later call can still
    // report. Once reached, it blocks further records, even if this one is only queued below.
    if (!Zuvadiri::Core()->GetUseStats() || std::exchange(m_gameLoadedAnalyticSent, true)) {
        return;
    }
    if (Zuvadiri::Analytics()) {
        SendGameLoaded(settingsReceived);
        return;
    }
    // Until analytics is there the record waits for the end of the splash, by which time this
    // screen may be gone.
    s_pendingSettingsReceived = settingsReceived;
    // A free function is subscribed, so the UnsubscribeAll in OnDestroy does not take the waiting
    // record away.
    VXCore::CoreEvents::OnSplashScreenCompleted.Subscribe(&SendPendingGameLoaded);
}

void VXLoadGameSettings::UnregisterObject()
{
    Note("Unregistered Itself.");
    Zuvadiri::GameCore()->UnregisterObject(this);
}

} // namespace VXGameCore
