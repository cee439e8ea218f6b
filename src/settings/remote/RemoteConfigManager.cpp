/*
 * Fetches the remote values, activates them and answers lookups by key. Control goes from
 * Initialize to a fetch, to its completion and then to activation; a failure, or an activation
 * made without a connection, leads to a wait for the network and another fetch. The update event
 * is sent only for values activated with a connection, while the revision also rises for cached
 * ones, so that readers can notice those too. Later fetches can start when the application comes
 * back from a pause.
 */
#include "settings/remote/RemoteConfigManager.h"

#include "analytics/crash/FirebaseEvents.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/Reachability.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"

using platform::FetchStatus;
using platform::RemoteConfigService;
using VXCore::CoroutineHelper;

namespace VXFirebase {
namespace {

constexpr float MILLISECONDS_PER_MINUTE = 60'000;

RemoteConfigService& Service()
{
    return platform::Get().RemoteConfig();
}

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::FIREBASE);
}

} // namespace

RemoteConfigManager::RemoteConfigManager(Environment environment) : m_environment(environment)
{
    if (FirebaseEvents::IsInitialized()) {
        Initialize(true);
    } else {
        FirebaseEvents::OnFirebaseInitialisedEvent.Subscribe(
            this, &RemoteConfigManager::Initialize);
    }
}

void RemoteConfigManager::Initialize(bool isFirebaseInitialized)
{
    FirebaseEvents::OnFirebaseInitialisedEvent.Unsubscribe(this, &RemoteConfigManager::Initialize);
    // Without Firebase nothing is fetched, and the getters go on giving their defaults.
    if (!isFirebaseInitialized) {
        return;
    }
    SetEnvironment();
    m_isInitialized = true;
    m_isInternetAvailable = HasInternetConnection();
    Report("RemoteConfig initialising, internet connection: " + ToText(m_isInternetAvailable));
    FetchDataAsync();
}

void RemoteConfigManager::SetEnvironment() const
{
    platform::Get().Analytics().SetUserProperty("environment", GetEnvironmentString());
    Report(FormatText("RemoteConfig environment set to: {0}", GetEnvironmentString()));
}

std::string_view RemoteConfigManager::GetEnvironmentString() const
{
    switch (m_environment) {
    case Environment::PRODUCTION:
        return "production";
    case Environment::DEVELOPMENT:
        return "development";
    }
    return "unknown";
}

bool RemoteConfigManager::HasInternetConnection()
{
    return platform::Get().Network().IsReachable();
}

void RemoteConfigManager::FetchDataAsync()
{
    Report("RemoteConfig - Fetching remote config...");
    // The first argument is the greatest age at which cached values will do: 0 asks for fresh
    // ones, and without a connection any age is accepted.
    Service().Fetch(m_isInternetAvailable ? 0 : RemoteConfigService::NEVER_EXPIRES,
        Bind(this, &RemoteConfigManager::FetchComplete));
}

void RemoteConfigManager::FetchComplete()
{
    const FetchStatus status = Service().GetLastFetchStatus();
    if (status == FetchStatus::SUCCESS) {
        // Fetched values can be read only once they are activated, so the update is announced from
        // OnActivated.
        Service().Activate(Bind(this, &RemoteConfigManager::OnActivated));
        return;
    }
    const std::string failure = Service().GetLastFetchFailure();
    Debugger::Warning(FormatText("RemoteConfig - The fetch failed: {0}",
                          failure.empty() ? "the service gave no reason" : failure),
        SharedSystems::FIREBASE);
    Debugger::Error(FormatText("Firebase RemoteConfig - Fetch was unsuccessful with status: {0}. "
                               "Cached data will be used until connectivity is restored.",
        status == FetchStatus::FAILURE ? "Failure" : "Pending"));
    // Opens lookups for what was activated earlier, and the new revision lets records take it,
    // although no update event is sent.
    MakeValuesReadable();
    CoroutineHelper::Run(WaitForConnectivityAndRefetch(this));
}

void RemoteConfigManager::OnActivated()
{
    // Comes before the event, so that its listeners read the new values and see a new revision.
    MakeValuesReadable();
    if (!m_isInternetAvailable) {
        Report("RemoteConfig - Using cached data. Will attempt re-fetch once connectivity is "
               "restored.");
        CoroutineHelper::Run(WaitForConnectivityAndRefetch(this));
        return;
    }
    Report("RemoteConfig - Fetching remote data completed");
    m_hasConnectedToRemote = true;
    m_lastFetchTimestamp = Time::EpochMilliseconds();
    OnRemoteConfigUpdated.Send();
}

void RemoteConfigManager::MakeValuesReadable()
{
    m_isConfigInitialized = true;
    ++m_revision;
}

Routine RemoteConfigManager::WaitForConnectivityAndRefetch(Ref<RemoteConfigManager> manager)
{
    // The wait comes before the first check, so a fetch that fails while the network is up is
    // retried after an interval and not at once. The manager can be gone after a wait, hence the
    // tests of the reference.
    do {
        co_await Seconds(CONNECTION_CHECK_INTERVAL_SECONDS);
    } while (manager && !HasInternetConnection());

    if (manager) {
        // From here a success counts as a connection: the fetch asks for fresh values and
        // OnActivated sends the event.
        manager->m_isInternetAvailable = true;
        Report("RemoteConfig - internet connection restored, re-fetching remote config");
        manager->FetchDataAsync();
    }
}

void RemoteConfigManager::DoOnApplicationPause(bool isPaused)
{
    if (!isPaused && m_isInitialized) {
        TryRefetchFromRemote();
    }
}

void RemoteConfigManager::TryRefetchFromRemote()
{
    const auto elapsed = static_cast<float>(Time::EpochMilliseconds() - m_lastFetchTimestamp);
    const bool isCooldownOver = elapsed > REFETCH_TIME_MINUTES * MILLISECONDS_PER_MINUTE;
    Report(FormatText("RemoteConfig - Try refetch, cooldown over: {0} ({1}m), "
                      "has connected: {2}, connection: {3}",
        isCooldownOver, elapsed / MILLISECONDS_PER_MINUTE, m_hasConnectedToRemote,
        m_isInternetAvailable));
    // Before the first success WaitForConnectivityAndRefetch does the retrying, so a return from a
    // pause adds no fetch of its own.
    if (isCooldownOver && m_hasConnectedToRemote && m_isInternetAvailable) {
        FetchDataAsync();
    }
}

bool RemoteConfigManager::HasValue(std::string_view key) const
{
    // The service is not asked until a first fetch has failed or been activated; before that a key
    // counts as absent and the caller's default is the answer.
    return m_isConfigInitialized && Service().HasKey(key);
}

OptionalText RemoteConfigManager::GetString(std::string_view key, OptionalText defaultValue) const
{
    return HasValue(key) ? Service().GetString(key) : std::move(defaultValue);
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) const
{
    return HasValue(key) ? Service().GetBool(key) : defaultValue;
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) const
{
    return HasValue(key) ? Service().GetDouble(key) : defaultValue;
}

int64_t RemoteConfigManager::GetLong(std::string_view key, int64_t defaultValue) const
{
    return HasValue(key) ? Service().GetLong(key) : defaultValue;
}

} // namespace VXFirebase
