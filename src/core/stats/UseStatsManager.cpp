/*
 * Keeps figures on how the game is used: boots, sessions, plays, ads, revenue and the current
 * level. Most are read from and written to the save data directly, under the keys below.
 * Initialise hooks up the ad events and, given a save manager, settles the install id, counts the
 * boot and loads the few values that live in memory. Pauses and ad events then drive m_clock,
 * which divides the session, while the ad-exclusive time and the combined revenue grow in memory
 * and are written back at a pause. Without a save manager, reads answer defaults and nothing is
 * stored.
 */
#include "core/stats/UseStatsManager.h"

#include "ads/events/AdEvents.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/device/Application.h"
#include "core/events/CoreEvents.h"
#include "core/logging/Debugger.h"
#include "core/save/SaveDataManager.h"
#include "core/security/Encryption.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/PreferenceStore.h"

#include <fmt/core.h>

namespace VXCore {
namespace {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using std::chrono::days;
using VXAds::AdEvents;

constexpr std::string_view BOOT_COUNT = "stats_boot_count";
constexpr std::string_view BOOT_COUNT_THIS_VERSION = "stats_boot_count_this_version";
constexpr std::string_view SESSION_COUNT = "stats_session_count";
constexpr std::string_view SESSION_COUNT_THIS_VERSION = "stats_session_count_this_version";
constexpr std::string_view INSTALL_ID = "install_id";
constexpr std::string_view INSTALL_TIME = "stats_install_time";
constexpr std::string_view SESSION_FINISHED_TIME = "stats_session_finished_time_stamp";
constexpr std::string_view ACCUMULATIVE_SESSION_TIME = "accumulative_session_time";
constexpr std::string_view TOTAL_PLAYS = "total_number_of_plays";
constexpr std::string_view CURRENT_VERSION = "current_install_version";
constexpr std::string_view ORIGINAL_VERSION = "original_install_version";
constexpr std::string_view INTERSTITIALS_WATCHED = "interstitials_watched";
constexpr std::string_view REWARDS_WATCHED = "rewards_watched";
constexpr std::string_view AD_EXCLUSIVE_TIME = "adexclusion_session_time";
constexpr std::string_view AD_REVENUE = "ad_revenue";
constexpr std::string_view COMBINED_REVENUE = "combined_revenue";
constexpr std::string_view CURRENT_CLIENT_ID = "CURRENT_CLIENT_ID";
// Kept per level: the level's client id is passed as the second argument, where the other keys
// pass {}.
constexpr std::string_view LEVEL_ATTEMPT_COUNT = "LEVEL_ATTEMPT_COUNT";
// Looked up in the platform's preferences, not in the save data, and only while the save data
// holds no install id.
constexpr std::string_view OLD_INSTALL_ID_KEY = "authInstallId";

constexpr std::string_view NO_LEVEL = "NONE";
constexpr float AD_EXCLUSIVE_SESSION_WAIT_TIME = 1;

int64_t Now()
{
    return Time::EpochMilliseconds();
}

// Shifts the epoch time by the device's UTC offset, so the result reads as local wall time
// although its type is a sys_time. With an offset of 7200 seconds, 22:30 UTC becomes 00:30 of the
// next day.
Instant LocalNow()
{
    return Instant(std::chrono::milliseconds(Now()))
        + std::chrono::seconds(platform::Get().Device().GetUtcOffsetSeconds());
}

} // namespace

// Until the first resume, session time is measured from construction.
UseStatsManager::UseStatsManager() : m_sessionStartTime(Now()) { }

UseStatsManager::~UseStatsManager()
{
    // The coroutine reads and changes this object's members, so it must not outlive it.
    CoroutineHelper::Stop(m_adExclusiveCounter);
}

void UseStatsManager::Initialise(
    Ref<SaveDataManager> saveDataManager, SessionIdSource analyticsSessionId)
{
    m_saveDataManager = saveDataManager;
    // Set before the subscriptions, because the ad handlers ask for the session id.
    m_analyticsSessionId = std::move(analyticsSessionId);
    AdEvents::OnFullscreenAdStartedEvent.Subscribe(this, &UseStatsManager::HandleAdStartedEvent);
    AdEvents::OnFullscreenAdFinishedEvent.Subscribe(this, &UseStatsManager::HandleAdCompletedEvent);
    AdEvents::OnMediatorRevenuePaidEvent.Subscribe(this, &UseStatsManager::HandleAdRevenuePaid);
    CoreEvents::OnAppsflyerInitialised.Subscribe(
        this, &UseStatsManager::HandleIncrementAdExclusiveSessionTime);
    // The subscriptions above stand even without a save manager, so the session clock and the
    // combined revenue still work for this run.
    if (!m_saveDataManager) {
        return;
    }

    SetUpInstallId();
    CountBoot();
    // Every pause writes these two back, so they are loaded before the first can come.
    m_currentAdExclusiveSessionTime = SavedLong(AD_EXCLUSIVE_TIME);
    m_combinedRevenue = m_saveDataManager->GetFloat(COMBINED_REVENUE, {}, 0);

    m_levelClientId = GetLevelClientIDFromBucket();
    // Needs the id from the line before, since the count is looked up under it.
    m_levelAttemptCount = GetLevelAttemptCount(m_levelClientId);
    LogLevelValues("SetupGameSessionValues");
}

// Settles the id once: a saved one is kept, else the one from the old preference is taken over,
// else a new one is made. Later boots stop at the first check.
void UseStatsManager::SetUpInstallId()
{
    if (!GetInstallId().empty()) {
        return;
    }
    std::string id = platform::Get().Preferences().GetString(OLD_INSTALL_ID_KEY);
    if (id.empty()) {
        constexpr float SPREAD = 100'000'000;
        // Mixes the time with a random number, so that devices first started in the same
        // millisecond are unlikely to share an id.
        id = Crypto::GetHMAC(ToText(Now()), ToText(Random::Value() * SPREAD));
    } else {
        Debugger::Log("Install ID was migrated : " + id, SharedSystems::CORE);
    }
    m_saveDataManager->SetString(INSTALL_ID, {}, id);
}

void UseStatsManager::CountBoot()
{
    // 0 stands for not yet recorded, so later boots leave the first time in place.
    if (GetInstallTime() == 0) {
        m_saveDataManager->SetLong(INSTALL_TIME, {}, Now());
    }
    Increment(BOOT_COUNT);
    Increment(BOOT_COUNT_THIS_VERSION);
    if (SavedText(CURRENT_VERSION) != Application::GetApplicationVersion()) {
        m_saveDataManager->SetInt(SESSION_COUNT_THIS_VERSION, {}, 0);
        m_saveDataManager->SetInt(BOOT_COUNT_THIS_VERSION, {}, 0);
        m_saveDataManager->SetString(CURRENT_VERSION, {}, Application::GetApplicationVersion());
    }
    // Written once and then left, while CURRENT_VERSION follows the running version.
    // GetHasBeenUpdated relies on this one staying put.
    if (SavedText(ORIGINAL_VERSION).empty()) {
        m_saveDataManager->SetString(ORIGINAL_VERSION, {}, Application::GetApplicationVersion());
    }
}

void UseStatsManager::DoOnApplicationPause(bool paused)
{
    m_bandwidthTest.DoOnApplicationPause(paused);
    m_memoryInfoTest.DoOnApplicationPause(paused);
    if (paused) {
        m_clock.Pause(AnalyticsSessionId());
        if (m_saveDataManager) {
            m_saveDataManager->SetLong(SESSION_FINISHED_TIME, {}, Now());
            // Must run while m_paused still has its old value, so that the running stretch is
            // included. With 40000 saved and a session begun 15000 ago, 55000 is stored. A second
            // pause in a row finds m_paused set and stores 55000 again.
            m_saveDataManager->SetLong(ACCUMULATIVE_SESSION_TIME, {}, GetAccumulativeSessionTime());
            m_saveDataManager->SetLong(AD_EXCLUSIVE_TIME, {}, m_currentAdExclusiveSessionTime);
            m_saveDataManager->SetFloat(COMBINED_REVENUE, {}, m_combinedRevenue);
        }
    } else {
        // Sessions are counted here, on a resume, and not in CountBoot. The new start time keeps
        // the time away out of the accumulated total.
        Increment(SESSION_COUNT);
        Increment(SESSION_COUNT_THIS_VERSION);
        m_sessionStartTime = Now();
        m_clock.Resume();
    }
    // Changed last, because GetAccumulativeSessionTime above depends on the earlier state.
    m_paused = paused;
}

void UseStatsManager::DoOnApplicationPauseCompleted(bool pause)
{
    if (!pause) {
        // Asks for the id afresh after the resume. If it has changed, the clock drops the old
        // session's durations and timeline, along with the pause that Resume has just added; play
        // goes on counting from the resume stamp.
        m_clock.CheckSessionIDChanged(AnalyticsSessionId());
    }
}

std::string UseStatsManager::AnalyticsSessionId() const
{
    // Asked on each call and not cached, since the clock notices a new session only by comparing
    // ids.
    return m_analyticsSessionId ? m_analyticsSessionId() : "";
}

std::string UseStatsManager::GetInstallId() const
{
    return SavedText(INSTALL_ID);
}

int64_t UseStatsManager::GetInstallTime() const
{
    return SavedLong(INSTALL_TIME);
}

int64_t UseStatsManager::GetTimeSinceInstallTime() const
{
    return Now() - GetInstallTime();
}

int UseStatsManager::NumberOfDaysSinceInstall() const
{
    // The cast drops a part day, so a difference of 47 hours gives 1.
    return Maths::Saturate<int>(duration_cast<days>(LocalNow() - DateTimeSinceInstall()).count());
}

int UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const
{
    // Each instant is cut down to its day before the subtraction, so 23:00 on one day and 01:00 on
    // the next give 1, although only two hours lie between them.
    return Maths::Saturate<int>(
        (floor<days>(LocalNow()) - floor<days>(DateTimeSinceInstall())).count());
}

Instant UseStatsManager::DateTimeSinceInstall() const
{
    return Instant(std::chrono::milliseconds(GetInstallTime()));
}

bool UseStatsManager::GetHasBeenUpdated() const
{
    // Without a save manager the original version is unknown, and the comparison alone would take
    // that for an update.
    return m_saveDataManager && SavedText(ORIGINAL_VERSION) != Application::GetApplicationVersion();
}

int UseStatsManager::GetNumberOfBoots() const
{
    return SavedInt(BOOT_COUNT);
}

int UseStatsManager::GetNumberOfBootsThisVersion() const
{
    return SavedInt(BOOT_COUNT_THIS_VERSION);
}

int UseStatsManager::GetNumberOfSessions() const
{
    return SavedInt(SESSION_COUNT);
}

int UseStatsManager::GetNumberOfSessionsThisVersion() const
{
    return SavedInt(SESSION_COUNT_THIS_VERSION);
}

int UseStatsManager::GetTotalNumberOfPlays() const
{
    return SavedInt(TOTAL_PLAYS);
}

void UseStatsManager::RecordANewPlay()
{
    ++m_gamesPlayedThisBoot;
    Increment(TOTAL_PLAYS);
    // Sent after both counts have gone up, so a listener that reads them finds this play included.
    CoreEvents::SendNewPlayRecordedEvent();
}

int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const
{
    return SavedLong(SESSION_FINISHED_TIME);
}

int64_t UseStatsManager::GetTimeSinceSessionStartTime() const
{
    return Now() - m_sessionStartTime;
}

int64_t UseStatsManager::GetAccumulativeSessionTime() const
{
    // The saved total already holds the last stretch once a pause has stored it, so adding the
    // running time then would count it twice.
    return SavedLong(ACCUMULATIVE_SESSION_TIME) + (m_paused ? 0 : GetTimeSinceSessionStartTime());
}

int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const
{
    // Whole seconds, cut and not rounded: 59999 gives 59.
    return GetAccumulativeSessionTime() / 1000;
}

int64_t UseStatsManager::GetTotalSessionDuration() const
{
    return GetSessionGameplayDuration() + GetSessionAdWatchedDuration();
}

int64_t UseStatsManager::GetSessionInterstitialAdWatchedDuration() const
{
    return m_clock.GetInterstitialAdWatchedDuration();
}

int64_t UseStatsManager::GetSessionRewardAdWatchedDuration() const
{
    return m_clock.GetRewardAdWatchedDuration();
}

int UseStatsManager::GetInterstitialsWatched() const
{
    return SavedInt(INTERSTITIALS_WATCHED);
}

int UseStatsManager::GetRewardsWatched() const
{
    return SavedInt(REWARDS_WATCHED);
}

void UseStatsManager::BumpRewardsWatched()
{
    Increment(REWARDS_WATCHED);
}

float UseStatsManager::GetTotalAdRevenue() const
{
    return m_saveDataManager ? m_saveDataManager->GetFloat(AD_REVENUE, {}, 0) : 0;
}

void UseStatsManager::UpdateAdRevenue(float revenue)
{
    if (m_saveDataManager) {
        // Stored at once, unlike the combined revenue, which waits in memory for the next pause.
        m_saveDataManager->SetFloat(AD_REVENUE, {}, GetTotalAdRevenue() + revenue);
    }
}

void UseStatsManager::UpdateCombinedRevenue(float revenue)
{
    m_combinedRevenue += revenue;
    Debugger::Log(FormatText("UseStatsManager - Combined revenue: {0}", m_combinedRevenue),
        SharedSystems::CORE);
    // Carries the running total, not the amount just paid: 0.5 on top of 0.25 sends 0.75.
    CoreEvents::SendOnCombinedRevenuePaidEvent(m_combinedRevenue);
}

std::string UseStatsManager::GetLevelClientIDFromBucket() const
{
    return SavedText(CURRENT_CLIENT_ID, NO_LEVEL);
}

int UseStatsManager::GetLevelAttemptCount(std::string_view levelClientID) const
{
    // The default of -1 lets a caller tell a level with no saved count from one saved as 0.
    return m_saveDataManager ? m_saveDataManager->GetInt(LEVEL_ATTEMPT_COUNT, levelClientID, -1)
                             : -1;
}

void UseStatsManager::SetLevelClientID(std::string_view levelClientId)
{
    // Changes the value in memory only; SaveGameSessionValues is what stores an id. An empty id
    // becomes NO_LEVEL, the same text that a save without a level reads back as.
    m_levelClientId = levelClientId.empty() ? NO_LEVEL : levelClientId;
}

void UseStatsManager::SaveGameSessionValues(std::string_view levelClientID, int levelAttempt)
{
    m_levelClientId = levelClientID;
    m_levelAttemptCount = levelAttempt;
    if (m_saveDataManager) {
        m_saveDataManager->SetString(CURRENT_CLIENT_ID, {}, m_levelClientId);
        // Filed under the id stored just above, so that Initialise can find the pair again at the
        // next boot by reading the id first.
        m_saveDataManager->SetInt(LEVEL_ATTEMPT_COUNT, m_levelClientId, levelAttempt);
    }
    LogLevelValues("SaveGameSessionValues");
}

void UseStatsManager::LogLevelValues(std::string_view operation) const
{
    Debugger::Log(fmt::format("[USERSTATS] {}() - Level client id: {}, Level attempt count: {}",
                      operation, m_levelClientId, m_levelAttemptCount),
        SharedSystems::CORE);
}

void UseStatsManager::HandleAdStartedEvent(const std::string& /*providerBaseName*/)
{
    m_clock.StartAd(AnalyticsSessionId());
    if (m_saveDataManager) {
        // The counter stands still while the ad plays, so this value remains right until the ad
        // ends, even if the game is closed during it.
        m_saveDataManager->SetLong(AD_EXCLUSIVE_TIME, {}, m_currentAdExclusiveSessionTime);
    }
}

void UseStatsManager::HandleAdCompletedEvent(VXAds::AdType adType)
{
    // The event goes out for a duration of 0 too, as when the session changed during the ad.
    SendAdDisplayedDurationEvent(m_clock.FinishAd(adType, AnalyticsSessionId()));
}

void UseStatsManager::HandleAdRevenuePaid(const VXAds::CoreMediatorImpressionData& impressionData)
{
    // An impression may come without a revenue; it then changes neither total and sends no event.
    if (impressionData.revenue) {
        const auto revenue = static_cast<float>(*impressionData.revenue);
        UpdateAdRevenue(revenue);
        UpdateCombinedRevenue(revenue);
    }
}

void UseStatsManager::HandleIncrementAdExclusiveSessionTime()
{
    // The event may come more than once, and a second coroutine would make the time grow twice as
    // fast.
    if (!m_adExclusiveCounter) {
        m_adExclusiveCounter = CoroutineHelper::Run(IncrementAdExclusiveSessionTime());
    }
}

Routine UseStatsManager::IncrementAdExclusiveSessionTime()
{
    while (true) {
        co_await RealSeconds(AD_EXCLUSIVE_SESSION_WAIT_TIME);
        // Judged once, at the end of each wait: if an ad is playing or the game is paused at that
        // moment, the whole step is left out. The count is therefore in steps of the wait time,
        // not in milliseconds like the session times.
        if (!m_clock.IsAdPlaying() && !m_paused) {
            ++m_currentAdExclusiveSessionTime;
        }
    }
}

int UseStatsManager::SavedInt(std::string_view key) const
{
    // A missing key and a missing save manager both read as 0, so callers cannot tell them apart.
    return m_saveDataManager ? m_saveDataManager->GetInt(key, {}, 0) : 0;
}

int64_t UseStatsManager::SavedLong(std::string_view key) const
{
    return m_saveDataManager ? m_saveDataManager->GetLong(key, {}, 0) : 0;
}

std::string UseStatsManager::SavedText(std::string_view key, std::string_view defaultValue) const
{
    return m_saveDataManager ? m_saveDataManager->GetString(key, {}, defaultValue)
                             : std::string(defaultValue);
}

void UseStatsManager::Increment(std::string_view key)
{
    if (m_saveDataManager) {
        // The sum is made in 64 bits, because adding 1 to the largest int would overflow, and is
        // then narrowed back to int.
        m_saveDataManager->SetInt(key, {}, Maths::Saturate<int>(SavedInt(key) + int64_t { 1 }));
    }
}

} // namespace VXCore
