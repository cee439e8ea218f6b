/*
 * Carries the attribution service from the first check to the forwarding of events. Initialise
 * decides whether this install may use it, connects the listener's callbacks, hands over the key
 * and the player's id, and books StartAppsFlyer in the events queue. The two helpers appear at
 * different moments: the cross-promotion manager when the service is started, the events manager
 * when it first answers. Until its helper exists a call is dropped or, for a click, answered as
 * failed; nothing is kept for later.
 */
#include "analytics/attribution/AppsFlyerProvider.h"

#include "analytics/attribution/AppsFlyerEventsListener.h"
#include "analytics/attribution/CustomerUserId.h"
#include "analytics/schemas/AppSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/events/EventsQueue.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "engine/base/TextFormat.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ServiceSettings.h"
#include "settings/adapters/GameSettings.h"

using namespace VXCore;

namespace VXAttribution {
namespace {

constexpr std::string_view MIGRATED_KEY = "migrated_to_appsflyer";

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::ATTRIBUTION);
}

platform::AttributionService& Service()
{
    return platform::Get().Attribution();
}

/// The service's own log line, then ours.
void ReportCallback(std::string_view tag, std::string_view detail, std::string_view text)
{
    Service().Log(tag, detail);
    Report("{0}{1}", text, detail);
}

} // namespace

AppsFlyerProvider::AppsFlyerProvider() = default;

AppsFlyerProvider::~AppsFlyerProvider() = default;

// An install at its second boot or later without the migrated flag is refused before the flag is
// written, so it stays unset and later starts are refused the same way. At boot 1 the flag is set,
// and from then on age alone decides. The flag is written even when this very call answers no
// because of age.
bool AppsFlyerProvider::ShouldInitialise()
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    const Ref<UseStatsManager> stats = core->GetUseStats();
    const int boots = stats ? stats->GetNumberOfBoots() : 0;
    const bool migrated = core->GetBool(MIGRATED_KEY, false);

    const auto access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    // By default 2500 hours * 3,600,000 gives 9,000,000,000 ms, more than 32 bits can hold, so the
    // product has to stay in 64 bits.
    const int64_t limit =
        (settings ? settings->appsFlyer.systemDisableAfterHours : DISABLE_AFTER_HOURS_DEFAULT)
        * HOURS_TO_MILLIS_COEFF;
    // Without the statistics the install time is 0, so the age becomes the whole time since 1970,
    // far beyond the default limit, and the answer is no.
    const int64_t sinceInstall =
        TimeUtils::GetEpochTimeMills() - (stats ? stats->GetInstallTime() : 0);
    // Used for the log line only; dividing as double keeps the fraction, so 5,400,000 ms reads as
    // 1.5 hours.
    const auto hours = [](int64_t milliseconds) {
        return static_cast<double>(milliseconds) / static_cast<double>(HOURS_TO_MILLIS_COEFF);
    };
    Report("AppsFlyer - ShouldInitialise(), boots: {0} migratedToAppsFlyer: {1} timeSinceInstall: "
           "{2}h disableAfterTime: {3}h",
        boots, migrated, hours(sinceInstall), hours(limit));

    if (boots >= 2 && !migrated) {
        return false;
    }
    core->SetBool(MIGRATED_KEY, true);
    return sinceInstall < limit;
}

void AppsFlyerProvider::Initialise()
{
    const bool shouldInitialise = ShouldInitialise();
    Report("AppsFlyer shouldInitialise: {0}", shouldInitialise);
    if (!shouldInitialise) {
        return;
    }
    Service().SetDebugLogging(false);

    // The handlers are connected before the service is initialised and the listener starts
    // listening, so that even the earliest answer finds them in place.
    AppsFlyerEventsListener::OnAppsFlyerStartedEvent.Subscribe(
        this, &AppsFlyerProvider::OnAppsFlyerStarted);
    AppsFlyerEventsListener::OnDeepLinkReceivedEvent.Subscribe(
        this, &AppsFlyerProvider::OnDeepLinkReceived);
    AppsFlyerEventsListener::OnConversionDataSuccessEvent.Subscribe(
        this, &AppsFlyerProvider::OnConversionDataSuccess);
    AppsFlyerEventsListener::OnConversionDataFailEvent.Subscribe(
        this, &AppsFlyerProvider::OnConversionDataFail);
    AppsFlyerEventsListener::OnAppOpenAttributionSuccessEvent.Subscribe(
        this, &AppsFlyerProvider::OnAppOpenAttributionSuccess);
    AppsFlyerEventsListener::OnAppOpenAttributionFailEvent.Subscribe(
        this, &AppsFlyerProvider::OnAppOpenAttributionFail);

    AppsFlyerEventsListener::Initialise();
    // The key is the maker's; it goes to the service and nowhere else.
    Service().Initialise(platform::Get().Services().attributionKey, m_appID);
    AppsFlyerEventsListener::Instance()->StartListening();
    Service().EnableTcfDataCollection(true);
    // Set before the start is queued, so the service already has an id when StartAppsFlyer runs.
    // The two player events below replace it once the player is known or changes.
    SetCustomerUserID();

    Zuvadiri::Core()->GetEventsQueue()->Subscribe(
        EventsQueue::Event::Of<&AppsFlyerProvider::StartAppsFlyer>(this), EVENTS_QUEUE_PRIORITY);
    CoreEvents::PlayerCreated.Subscribe(this, &AppsFlyerProvider::SetCustomerUserID);
    CoreEvents::PlayerUpdated.Subscribe(this, &AppsFlyerProvider::SetCustomerUserID);
}

// Builds the whole id anew on each call, because the player part can be missing at start-up and
// present later.
void AppsFlyerProvider::SetCustomerUserID()
{
    const std::string id = CustomerUserId();
    Service().SetCustomerUserId(id);
    Report("SetCustomerUserID() id: {0}", id);
}

// Runs as a turn of the events queue. The flag keeps a repeated turn from starting the service
// again or replacing the cross-promotion manager, while the unsubscription at the end happens
// either way, so the turn does not stay registered.
void AppsFlyerProvider::StartAppsFlyer()
{
    if (!m_appsFlyerStarted) {
        Service().Start();
        m_appsFlyerStarted = true;
        Report("AppsFlyer - AppsFlyer start called");
        if (const auto analytics = Zuvadiri::Analytics()) {
            analytics->AddEvent(VXAnalytics::AppsFlyerStartCalledSchema());
        }
        m_appsFlyerCrossPromoManager = std::make_unique<AppsFlyerCrossPromoManager>();
    }
    Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
        EventsQueue::Event::Of<&AppsFlyerProvider::StartAppsFlyer>(this));
}

void AppsFlyerProvider::OnAppsFlyerStarted(Ref<AppsFlyerEventsListener>, int)
{
    // Only the first answer counts: a second events manager would replace the first and lose its
    // play time, its revenue total and its memory of the events already sent.
    if (m_appsFlyerStartCallbackCalled) {
        return;
    }
    Report("AppsFlyer - SDK Started");
    m_appsFlyerStartCallbackCalled = true;
    m_appsFlyerEventsManager = std::make_unique<AppsFlyerEventsManager>();
}

void AppsFlyerProvider::OnDeepLinkReceived(
    Ref<AppsFlyerEventsListener>, platform::DeepLinkStatus status)
{
    ReportCallback("onDeepLinkReceived", EnumName(status), "OnDeepLinkReceived status: ");
}

void AppsFlyerProvider::OnConversionDataSuccess(const std::string& data)
{
    ReportCallback("onConversionDataSuccess", data, "OnConversionDataSuccess data: ");
}

void AppsFlyerProvider::OnConversionDataFail(const std::string& error)
{
    ReportCallback("onConversionDataFail", error, "OnConversionDataFail error: ");
}

void AppsFlyerProvider::OnAppOpenAttributionSuccess(const std::string& data)
{
    ReportCallback("onAppOpenAttribution", data, "OnAppOpenAttributionSuccess attributionData: ");
}

void AppsFlyerProvider::OnAppOpenAttributionFail(const std::string& error)
{
    ReportCallback("onAppOpenAttributionFailure", error, "OnAppOpenAttributionFail error: ");
}

void AppsFlyerProvider::DoOnApplicationPause(bool paused)
{
    if (m_appsFlyerEventsManager) {
        m_appsFlyerEventsManager->DoOnApplicationPause(paused);
    }
}

void AppsFlyerProvider::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_appsFlyerEventsManager) {
        m_appsFlyerEventsManager->SendLevelAchievedEvent(level, score);
    }
}

// An event that comes before the service's first answer is lost, not queued; the same holds for
// pauses and achieved levels.
void AppsFlyerProvider::SendEvent(
    const std::string& name, const EventParameters& parameters, int value)
{
    if (m_appsFlyerEventsManager) {
        m_appsFlyerEventsManager->SendAppsFlyerEvent(name, parameters, value);
    }
}

void AppsFlyerProvider::AttributeCrossPromoClick(
    const CrossPromoAttributionInfo* info, AppsFlyerCrossPromoManager::ClickCallback callback)
{
    if (m_appsFlyerCrossPromoManager) {
        m_appsFlyerCrossPromoManager->AttributeClick(info, std::move(callback));
    } else {
        // Reached until the service has been started, and for the whole run when ShouldInitialise
        // refused. The base class answers the callback with false, so the caller is not left
        // waiting.
        ProviderBase::AttributeCrossPromoClick(info, std::move(callback));
    }
}

// An impression has no callback to answer, so without the manager it is simply dropped.
void AppsFlyerProvider::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info)
{
    if (m_appsFlyerCrossPromoManager) {
        m_appsFlyerCrossPromoManager->AttributeImpression(info);
    }
}

} // namespace VXAttribution
