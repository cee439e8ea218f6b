/*
 * Turns game, ad and revenue events into events for the attribution service. The constructor
 * subscribes to the sources and starts three polling routines; they and the handlers work out a
 * value and go through SendAppsFlyerEvent, which drops what the settings do not list as enabled.
 * Levels, counts, minutes and cents travel as a value for the placeholder in an event's name. An
 * impression's revenue also goes straight to the service's revenue log if the settings ask for it.
 * m_gameplayTime is shared: one routine counts it up, while idling or a pause sets it back to 0.
 */
#include "analytics/attribution/AppsFlyerEventsManager.h"

#include "ads/events/AdEvents.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/attribution/CustomerUserId.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/base/TextFormat.h"
#include "engine/base/Time.h"
#include "framework/events/GameCoreEvents.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/AttributionService.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

using namespace VXCore;
using VXAds::AdEvents;
using VXAds::AdFormat;
using VXAds::AdsProviderBase;

namespace VXAttribution {
namespace {

constexpr std::string_view INTERSTITIAL_TYPE_NAME = "interstitial";
constexpr std::string_view REWARD_TYPE_NAME = "reward";
constexpr std::string_view APPSFLYER_AD_TYPE_PARAM = "af_adrev_ad_type";
constexpr std::string_view APPSFLYER_AD_CLICK_EVENT = "af_ad_click";
constexpr std::string_view APPSFLYER_AD_VIEW_EVENT = "af_ad_view";
constexpr int MINUTE_LENGTH_SECONDS = 60;
constexpr int DEFAULT_IDLE_THRESHOLD = 20;
// Has to stay one second: RecordNonIdleGamePlay adds 1 after each wait and takes the sum for
// seconds.
constexpr float MIN_GAMEPLAY_EVENT_WAIT_TIME = 1.0f;
constexpr std::string_view SDK_VERSION = "9.2.5";
// The last threshold reached, in cents, is stored under these two keys. Under a changed key the
// read falls back to 0, and thresholds that were already reported would count as new.
constexpr std::string_view LAST_FIRED_REVENUE_KEY = "last_fired_revenue_threshold";
constexpr std::string_view LAST_AD_REVENUE_KEY = "last_ad_revenue_over_cents_threshold";

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::ATTRIBUTION);
}

// The result points at one member but shares ownership of the whole settings object. Callers keep
// it in a local while they use an entry found through it, so that an update of the settings cannot
// free the entry under them. Null when there are no settings yet.
std::shared_ptr<const VXGameSettings::AppsFlyer> GetAttributionSettings()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    return settings
        ? std::shared_ptr<const VXGameSettings::AppsFlyer>(settings, &settings->appsFlyer)
        : nullptr;
}

Ref<UseStatsManager> UseStats()
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    return core ? core->GetUseStats() : nullptr;
}

bool IsAdShowing()
{
    const Ref<AdsAccess> ads = Zuvadiri::Ads();
    return ads && ads->IsAdShowing();
}

bool IsPrimaryPointerDown()
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    return core && (core->GetMouseButtonDown(0) || core->GetMouseButton(0));
}

/// The first network of the service's list whose name holds the mediator's, ignoring case. An
/// empty mediator name would match the first network, so it is taken as unknown.
platform::MediationNetwork FindMediationNetwork(std::string_view mediatorName)
{
    const std::string wanted = Strings::ToLower(mediatorName);
    if (!wanted.empty()) {
        for (const EnumEntry& entry : EnumEntries<platform::MediationNetwork>()) {
            // The entry's name has to contain the mediator's, not the reverse, so a mediator name
            // with extra text in it ends up as CUSTOM.
            if (Strings::Contains(Strings::ToLower(entry.name), wanted)) {
                return static_cast<platform::MediationNetwork>(entry.value);
            }
        }
    }
    return platform::MediationNetwork::CUSTOM;
}

std::string Encode(const Hashtable& table)
{
    return JsonSerializer::JsonEncode(table).value_or("{}");
}

} // namespace

AppsFlyerEventsManager::AppsFlyerEventsManager()
{
    Report("AppsFlyerEventsManager initialised");
    VXGameCore::GameCoreEvents::LevelCompleted.Subscribe(
        this, &AppsFlyerEventsManager::OnLevelCompleted);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &AppsFlyerEventsManager::CheckShouldLogAdRevenue);
    // The event tells only of later updates, so the flag gets its first value here.
    CheckShouldLogAdRevenue();

    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Subscribe(
        this, &AppsFlyerEventsManager::OnInterstitialShowSucceeded);
    AdsProviderBase::OnInterstitialAdClickedEvent.Subscribe(
        this, &AppsFlyerEventsManager::OnInterstitialClicked);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Subscribe(
        this, &AppsFlyerEventsManager::OnRewardedStarted);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.Subscribe(
        this, &AppsFlyerEventsManager::OnRewardedClicked);
    AdEvents::OnMediatorRevenuePaidEvent.Subscribe(
        this, &AppsFlyerEventsManager::OnMediatorRevenuePaidEvent);
    AdEvents::InterstitialAdShown.Subscribe(this, &AppsFlyerEventsManager::OnInterstitialAdShown);
    AdEvents::RewardAdShown.Subscribe(this, &AppsFlyerEventsManager::OnRewardAdShown);

    m_playTime = CoroutineHelper::Run(RecordNonIdleGamePlay());
    m_idleReset = CoroutineHelper::Run(ResetGameplayTimeOnIdle());
    // Subscribed before SendAppsflyerInitialised, so that a total raised in answer to that is
    // heard.
    CoreEvents::OnCombinedRevenuePaidEvent.Subscribe(
        this, &AppsFlyerEventsManager::VerifyAndSendCombinedRevenueEvent);
    CoreEvents::SendAppsflyerInitialised();
    m_minutes = CoroutineHelper::Run(SendMinGamePlayEvent());

    // Read once and kept, as LogAppsFlyerAdRevenue attaches the same description to each
    // impression.
    const platform::DeviceDescription& device = platform::Get().Device().Describe();
    m_deviceCategory = {
        { "os_version", device.operatingSystem },
        { "device_model", device.model },
        { "app_name", device.appName },
        { "sdk_version", SDK_VERSION },
    };
}

AppsFlyerEventsManager::~AppsFlyerEventsManager()
{
    // The routines use this object's members for as long as they run, so they must not outlive it.
    m_playTime.Stop();
    m_idleReset.Stop();
    m_minutes.Stop();
}

// The gate for custom events. The settings are looked up by the name with its placeholder still in
// it, so one entry covers all values of such an event. Fill then makes the final name from the
// value, or returns none when nothing is to be sent. For a name without a placeholder the value is
// ignored. The service and AppsFlyerRegisteredEvent both get the final name.
void AppsFlyerEventsManager::SendAppsFlyerEvent(
    std::string_view eventName, std::optional<EventParameters> parameters, int value)
{
    const auto settings = GetAttributionSettings();
    const VXGameSettings::CustomEventAdapter* entry =
        settings ? CustomEventGate::Find(settings->customEvents, eventName) : nullptr;
    if (!entry || !entry->enabled) {
        Report("AppsFlyerEventsManager event is turned off and will not be sent: {0}", eventName);
        return;
    }
    std::string name(eventName);
    if (Strings::Contains(eventName, CustomEventGate::PLACEHOLDER)) {
        std::optional<std::string> filled = m_completedEvents.Fill(entry, eventName, value);
        if (!filled) {
            return;
        }
        name = std::move(*filled);
    }
    const EventParameters values = std::move(parameters).value_or(EventParameters());
    Report("AppsFlyerEventsManager - Sending event: {0}", name);
    platform::Get().Attribution().SendEvent(name, values);
    AppsFlyerEvents::AppsFlyerRegisteredEvent.Send(name, values);
}

// The plain event carries the level as a parameter, while the second one carries it in its name,
// one higher.
void AppsFlyerEventsManager::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    EventParameters parameters { { "af_level", std::to_string(level) } };
    if (score) {
        parameters["af_score"] = ToText(*score, "F8");
    }
    SendAppsFlyerEvent(CustomEvents::LEVEL_ACHIEVED, parameters);
    SendAppsFlyerEvent(CustomEvents::X_LEVEL_ACHIEVED, std::nullopt, level + 1);
}

void AppsFlyerEventsManager::DoOnApplicationPause(bool paused)
{
    // A full-screen ad can pause the app too, and the player has not left the game then, so the
    // count is kept.
    if (paused && !IsAdShowing()) {
        Report("Pause observed - Resetting non idle gameplay timer");
        m_gameplayTime = 0;
    }
}

void AppsFlyerEventsManager::OnLevelCompleted()
{
    const Ref<GameCoreAccess> gameCore = Zuvadiri::GameCore();
    // With the current level at 8, af_level is 7 and the event with the level in its name gets 8.
    // Without a game core the two are -1 and 0.
    SendLevelAchievedEvent(gameCore ? gameCore->ProgressManager().GetCurrentLevel() - 1 : -1);
}

// Caches the flag, so a change in the settings takes effect with the next GameSettingsUpdated.
// Without settings no revenue is logged.
void AppsFlyerEventsManager::CheckShouldLogAdRevenue()
{
    const auto settings = GetAttributionSettings();
    m_shouldLogAdRevenue = settings && settings->sendRevenueData;
    Report("AppsFlyerEventsManager - sendRevenueData: {0}", m_shouldLogAdRevenue);
}

void AppsFlyerEventsManager::OnInterstitialShowSucceeded()
{
    SendAdEvent(APPSFLYER_AD_VIEW_EVENT, INTERSTITIAL_TYPE_NAME);
}

void AppsFlyerEventsManager::OnInterstitialClicked(const std::string&)
{
    SendAdEvent(APPSFLYER_AD_CLICK_EVENT, INTERSTITIAL_TYPE_NAME);
}

void AppsFlyerEventsManager::OnRewardedStarted(const VXAds::CoreAdImpressionData&)
{
    SendAdEvent(APPSFLYER_AD_VIEW_EVENT, REWARD_TYPE_NAME);
}

void AppsFlyerEventsManager::OnRewardedClicked(const std::string&)
{
    SendAdEvent(APPSFLYER_AD_CLICK_EVENT, REWARD_TYPE_NAME);
}

void AppsFlyerEventsManager::SendAdEvent(std::string_view eventName, std::string_view adType)
{
    SendAppsFlyerEvent(eventName,
        EventParameters { { std::string(APPSFLYER_AD_TYPE_PARAM), std::string(adType) },
            { "af_currency", "USD" } });
}

// Sends the running count from the stats. The plain view event for a shown interstitial comes from
// OnInterstitialShowSucceeded, which hears a different source.
void AppsFlyerEventsManager::OnInterstitialAdShown(const std::string&)
{
    const Ref<UseStatsManager> stats = UseStats();
    const int count = stats ? stats->GetInterstitialsWatched() : 0;
    Report("CustomEvent - interstitials count: {0}", count);
    SendAppsFlyerEvent(CustomEvents::X_INT_WATCHED, std::nullopt, count);
}

void AppsFlyerEventsManager::OnRewardAdShown(const std::string&)
{
    const Ref<UseStatsManager> stats = UseStats();
    const int count = stats ? stats->GetRewardsWatched() : 0;
    Report("CustomEvent - rewards count: {0}", count);
    SendAppsFlyerEvent(CustomEvents::X_RV_WATCHED, std::nullopt, count);
}

void AppsFlyerEventsManager::OnMediatorRevenuePaidEvent(
    const VXAds::CoreMediatorImpressionData& impression)
{
    // The maker's own creatives earn nothing that an advertiser pays for.
    if (impression.mediatorName == "ZARKUL") {
        return;
    }
    // Three separate uses of one impression: the first adds it to this object's own total, the
    // second looks at the total in the stats, and the third logs the impression by itself. Only
    // the first is limited to interstitials and rewarded videos.
    HandleOnAdRevenuePaid(impression);
    HandleOnAdRevenueOverCentsPaid();
    LogAppsFlyerAdRevenue(impression);
}

// Sends an event each time the total passes another multiple of a step from the settings.
// m_monetaryEventsFired remembers for each step how many multiples have been handled, so an
// impression that passes several of them sends several events.
void AppsFlyerEventsManager::HandleOnAdRevenuePaid(
    const VXAds::CoreMediatorImpressionData& impression)
{
    if (impression.adFormat != AdFormat::INTERSTITIAL && impression.adFormat != AdFormat::REWARD) {
        return;
    }
    // Added before the settings are looked at, so revenue earned without an entry still counts,
    // and its events follow with the first impression after the entry appears.
    m_totalRevenue += impression.revenue.value_or(0);
    Report("Custom event - total ad revenue: {0}", m_totalRevenue);
    const int cents = DollarsToCents(static_cast<float>(m_totalRevenue));

    const auto settings = GetAttributionSettings();
    const VXGameSettings::CustomEventAdapter* entry =
        settings ? CustomEventGate::Find(settings->customEvents, CustomEvents::X_C_ADS) : nullptr;
    if (!entry) {
        return;
    }
    for (const int step : entry->eventValues) {
        // A step of zero would divide by zero below.
        if (step <= 0) {
            continue;
        }
        int& fired = m_monetaryEventsFired[step];
        // With a step of 10 and a total of 34 cents, 34 / 10 - 0 gives three events; at 38 cents 3
        // - 3 gives none, and at 40 one more. A step listed twice finds its multiples already
        // handled the second time.
        for (int due = cents / step - fired; due > 0; --due) {
            // Each multiple sends the same name, so the earlier sending has to be forgotten before
            // the name can go out again.
            m_completedEvents.Forget(FillPlaceholder(CustomEvents::X_C_ADS, step));
            // Counts the attempt, even if SendAppsFlyerEvent then drops the event because it is
            // disabled.
            ++fired;
            SendAppsFlyerEvent(CustomEvents::X_C_ADS, std::nullopt, step);
        }
    }
}

void AppsFlyerEventsManager::HandleOnAdRevenueOverCentsPaid()
{
    const Ref<UseStatsManager> stats = UseStats();
    const int cents = DollarsToCents(stats ? stats->GetTotalAdRevenue() : 0.0f);
    // Read for the log line only; ProcessRevenueEvent reads the stored value again.
    const int last = Zuvadiri::Core()->GetInt(LAST_AD_REVENUE_KEY, 0);
    Report("CustomEvent - ad revenue {0}c, last fired threshold: {1}", cents, last);
    ProcessRevenueEvent(cents, LAST_AD_REVENUE_KEY, CustomEvents::AD_REVENUE_OVER_Xc);
}

void AppsFlyerEventsManager::VerifyAndSendCombinedRevenueEvent(float totalDollars)
{
    ProcessRevenueEvent(
        DollarsToCents(totalDollars), LAST_FIRED_REVENUE_KEY, CustomEvents::REVENUE_OVER_Xc);
}

// Shared by the ad revenue and the combined revenue, each with its own key and event name, so that
// the progress of one does not hold back the other.
void AppsFlyerEventsManager::ProcessRevenueEvent(
    int cents, std::string_view storedKey, std::string_view eventName)
{
    const auto settings = GetAttributionSettings();
    const VXGameSettings::CustomEventAdapter* entry =
        settings ? CustomEventGate::Find(settings->customEvents, eventName) : nullptr;
    const Ref<CoreAccess> core = Zuvadiri::Core();
    // The member serves both totals, so it is loaded from the given key on each call and must not
    // be carried over from the last one.
    m_lastFiredThreshold = core->GetInt(storedKey, 0);
    // Without an entry the stored threshold stays as it is, and a later call continues from there.
    if (!entry) {
        return;
    }
    m_lastFiredThreshold = CustomEventGate::CrossThresholds(
        entry->eventValues, cents, m_lastFiredThreshold, [&](int threshold) {
            SendAppsFlyerEvent(eventName, std::nullopt, threshold);
            Report("CustomEvent - Fired revenue event for {0}c", threshold);
            // Stored for each threshold as it is sent, not once at the end, so the stored value
            // keeps up even when one payment crosses several.
            core->SetInt(storedKey, threshold);
        });
}

void AppsFlyerEventsManager::LogAppsFlyerAdRevenue(
    const VXAds::CoreMediatorImpressionData& impression) const
{
    if (!m_shouldLogAdRevenue) {
        return;
    }
    // An impression without a revenue is logged as 0, and the missing texts below as empty ones.
    const platform::AdRevenue revenue {
        .monetizationNetwork = impression.adNetworkName,
        .mediationNetwork = FindMediationNetwork(impression.mediatorName),
        .currency = "USD",
        .revenue = impression.revenue.value_or(0),
    };
    // The parameters are flat text, so the whole device description goes in as JSON under a single
    // name.
    const platform::TextMap parameters {
        { "customer_user_id", CustomerUserId(true) },
        { "ad_unit",
            impression.adFormat ? Strings::ToLower(EnumName(*impression.adFormat))
                                : std::string() },
        { "placement", impression.adNetworkPlacementID.value_or("") },
        { "segment", impression.adSegmentName.value_or("") },
        { "device_category", Encode(m_deviceCategory) },
    };
    platform::Get().Attribution().LogAdRevenue(revenue, parameters);

    // A copy for the log line alone, since Encode takes a Hashtable.
    Hashtable logged;
    for (const auto& [name, value] : parameters) {
        logged[name] = value;
    }
    Report("Logging AppsFlyer ad impression: {0} / {1} / {2} / {3}", revenue.monetizationNetwork,
        revenue.mediationNetwork, revenue.revenue, Encode(logged));
}

// Counts seconds of play outside ads and offers the event at each full minute: a count of 120
// gives the value 2. After a reset by a pause or by idling the minutes start again from 1, so the
// event measures unbroken play and not the whole session.
Routine AppsFlyerEventsManager::RecordNonIdleGamePlay()
{
    while (true) {
        co_await RealSeconds(MIN_GAMEPLAY_EVENT_WAIT_TIME);
        if (!IsAdShowing()) {
            ++m_gameplayTime;
        }
        if (m_gameplayTime % MINUTE_LENGTH_SECONDS == 0) {
            SendAppsFlyerEvent(CustomEvents::X_MINS_GAMEPLAY, std::nullopt,
                m_gameplayTime / MINUTE_LENGTH_SECONDS);
        }
    }
}

// Sets the play time back once the pointer has been up for the threshold. With 20 seconds, play
// reaches its first minute only if no gap between touches lasts that long. The threshold is read
// once at the start, so later settings do not change it for this routine.
Routine AppsFlyerEventsManager::ResetGameplayTimeOnIdle()
{
    const auto settings = GetAttributionSettings();
    const int threshold = settings ? settings->idleThresholdSeconds : DEFAULT_IDLE_THRESHOLD;
    // Zero or less turns the reset off; the comparison below would otherwise hold on every frame
    // without a touch.
    if (threshold <= 0) {
        co_return;
    }
    float idle = 0;
    while (true) {
        // During an ad the idle time neither grows nor clears, so it goes on afterwards from where
        // it was.
        if (!IsAdShowing()) {
            idle = IsPrimaryPointerDown() ? 0 : idle + Time::UnscaledDelta();
            if (idle >= static_cast<float>(threshold)) {
                Report("Idle observed - Resetting non idle gameplay timer");
                // Starts a new wait, so a player who stays away causes one reset per threshold and
                // not one per frame.
                idle = 0;
                m_gameplayTime = 0;
            }
        }
        co_await NextFrame();
    }
}

// Works from the session time in the stats, not from m_gameplayTime, so neither idling nor a pause
// handled here sets it back. At 180 seconds the value is 3.
Routine AppsFlyerEventsManager::SendMinGamePlayEvent()
{
    while (true) {
        co_await RealSeconds(MIN_GAMEPLAY_EVENT_WAIT_TIME);
        const Ref<UseStatsManager> stats = UseStats();
        const int64_t seconds = stats ? stats->GetAdExclusiveSessionTime() : 0;
        if (seconds % MINUTE_LENGTH_SECONDS == 0) {
            SendAppsFlyerEvent(CustomEvents::X_MINGAMEPLAY, std::nullopt,
                static_cast<int>(seconds / MINUTE_LENGTH_SECONDS));
        }
    }
}

} // namespace VXAttribution
