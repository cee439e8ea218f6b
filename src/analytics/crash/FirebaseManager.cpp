/*
 * Feeds the crash reporter with log lines, exceptions and a set of keys describing the state of
 * the game. The constructor subscribes to the log and to game and ad events, then asks for a
 * dependency check whose result arrives in a callback. A good result sets up reporting and raises
 * the flag in FirebaseEvents, which the log, exception and key functions test before they send. Ad
 * events change the current ad type, rewrite the keys and add a line, while a routine keeps the
 * time key fresh in between.
 */
#include "analytics/crash/FirebaseManager.h"

#include "ads/providers/AdsProviderBase.h"
#include "analytics/crash/FirebaseRevenueImpression.h"
#include "analytics/schemas/AnalyticsSession.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/security/VendorID.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "framework/events/GameCoreEvents.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/RemoteConfigService.h"

using namespace VXCore;
using VXAds::AdsProviderBase;
using VXAnalytics::AnalyticsSession;
using VXGameCore::GameCoreEvents;

namespace VXFirebase {
namespace {

constexpr float TIME_KEY_INTERVAL_SECONDS = 1;

platform::CrashReporter& Crashes()
{
    return platform::Get().Crashes();
}

void SetTimeSinceStartKey()
{
    Crashes().SetCustomKey("time_since_start_up", ToText(Time::Real()));
}

} // namespace

FirebaseManager::FirebaseManager()
    : m_firebaseRevenueImpression(std::make_unique<FirebaseRevenueImpression>())
{
    // Independent of the dependency check, so the frame rate follows the display even if the
    // service cannot start.
    Engine::Get().SetTargetFrameRate(platform::Get().Device().GetRefreshRate());
    Debugger::LineReported.Subscribe(&FirebaseManager::LogMessage);
    // Listening begins before the service has started. An ad type that arrives early is still
    // remembered, and goes out with the first full set of keys after the start.
    Listen(true);
    InitialiseFirebase();
}

// Undoes the subscriptions and stops the routine. The flag must drop too, because the static log
// functions can be called without a manager and rely on it alone.
FirebaseManager::~FirebaseManager()
{
    Debugger::LineReported.Unsubscribe(&FirebaseManager::LogMessage);
    Listen(false);
    m_timeSinceStartUpdate.Stop();
    FirebaseEvents::s_isInitialized = false;
}

// One list serves both directions, so an event added here is also unsubscribed in the destructor.
void FirebaseManager::Listen(bool isListening)
{
    const auto follow = [this, isListening](auto& event, auto handler) {
        if (isListening) {
            event.Subscribe(this, handler);
        } else {
            event.Unsubscribe(this, handler);
        }
    };
    follow(GameCoreEvents::LevelCompleted, &FirebaseManager::OnLevelCompleted);
    follow(AdsProviderBase::OnInterstitialAdStartedEvent, &FirebaseManager::OnInterstitialStarted);
    follow(
        AdsProviderBase::OnRewardedVideoAdStartedEvent, &FirebaseManager::OnRewardedVideoStarted);
    follow(
        AdsProviderBase::OnInterstitialAdFinishedEvent, &FirebaseManager::OnInterstitialFinished);
    follow(
        AdsProviderBase::OnRewardedVideoAdRewardedEvent, &FirebaseManager::OnRewardedVideoRewarded);
}

void FirebaseManager::InitialiseFirebase()
{
    platform::Get().RemoteConfig().CheckDependencies(
        Bind(this, &FirebaseManager::OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(bool isAvailable)
{
    if (isAvailable) {
        Debugger::Log("Firebase Initialised", SharedSystems::FIREBASE);
        InitialiseCrashlytics();
        // Raised after the reporter is set up and before the event below is sent, so that a
        // listener asking IsInitialized gets the same answer as the event carries.
        FirebaseEvents::s_isInitialized = true;
    } else {
        Debugger::Error("Could not resolve all Firebase dependencies: Unavailable");
    }
    FirebaseEvents::OnFirebaseInitialisedEvent.Send(isAvailable);
}

void FirebaseManager::InitialiseCrashlytics()
{
    Crashes().SetCollectionEnabled(true);
    Crashes().SetUserId(Zuvadiri::Core()->GetInstallID());
    m_firebaseRevenueImpression->InitFirebaseRevenueImpression();
    // The handle is kept because the routine has no end of its own; the destructor stops it.
    m_timeSinceStartUpdate = CoroutineHelper::Run(UpdateTimeSinceStart());
}

// Writes the key at once and then about every second, so a crash report carries a recent running
// time even when no game event has refreshed the keys.
Routine FirebaseManager::UpdateTimeSinceStart()
{
    while (true) {
        SetTimeSinceStartKey();
        co_await RealSeconds(TIME_KEY_INTERVAL_SECONDS);
    }
}

// Runs for each Debugger line, so a Debugger call added in here would lead back into this
// function.
void FirebaseManager::LogMessage(const std::string& text)
{
    if (FirebaseEvents::s_isInitialized) {
        Crashes().Log(text);
    }
}

void FirebaseManager::LogException(const std::exception& failure)
{
    if (FirebaseEvents::s_isInitialized) {
        // Only the text of what() is passed on, so the type of the exception is lost.
        Crashes().LogException(failure.what());
    }
}

void FirebaseManager::DoOnApplicationPause(bool paused)
{
    m_isApplicationPaused = paused;
    SetKeysAndValues();
}

void FirebaseManager::SetAdStatus(std::string_view adType)
{
    m_currentAdType = adType;
    SetKeysAndValues();
}

// Reads the values anew at each call, so it has to follow any change to the members it reports.
// Level and stage are left out while there is no game core.
void FirebaseManager::SetKeysAndValues() const
{
    if (!FirebaseEvents::s_isInitialized) {
        return;
    }
    SetTimeSinceStartKey();
    Crashes().SetCustomKey("current_ad_type", m_currentAdType);
    Crashes().SetCustomKey("app_in_background", ToText(m_isApplicationPaused));
    Crashes().SetCustomKey("device_id", VendorID::Get());
    Crashes().SetCustomKey("app_session_id", AnalyticsSession::GetEngineSessionID());
    Crashes().SetCustomKey("game_session_id", AnalyticsSession::GetGameSessionID());
    if (const Ref<GameCoreAccess> gameCore = Zuvadiri::GameCore()) {
        Crashes().SetCustomKey("level", ToText(gameCore->ProgressManager().GetCurrentLevel()));
        Crashes().SetCustomKey("stage", ToText(gameCore->ProgressManager().GetCurrentStage()));
    }
    const Ref<AdsAccess> ads = Zuvadiri::Ads();
    const std::optional<Hashtable> waterfalls =
        ads ? ads->GetProvidersWaterfallStatus() : std::nullopt;
    const std::string status =
        waterfalls ? JsonSerializer::JsonEncode(*waterfalls).value_or("") : "";
    // The text is empty without ads access, without a waterfall status or when encoding fails. The
    // key is then left as it was, not overwritten with nothing.
    if (!status.empty()) {
        Crashes().SetCustomKey("waterfall_status", status);
    }
}

void FirebaseManager::OnLevelCompleted()
{
    const Ref<GameCoreAccess> gameCore = Zuvadiri::GameCore();
    const int level = gameCore ? gameCore->ProgressManager().GetCurrentLevel() : 0;
    // The current level is taken to have moved on already: if it is 8, the line names level 7.
    LogMessage(FormatText("User completed level {0}", level - 1));
    SetKeysAndValues();
}

void FirebaseManager::OnInterstitialStarted(const VXAds::CoreAdImpressionData& /*impression*/)
{
    ReportAd("Interstitial", "Interstitial Ad started.");
}

void FirebaseManager::OnRewardedVideoStarted(const VXAds::CoreAdImpressionData& /*impression*/)
{
    ReportAd("Reward", "Rewarded video ad started.");
}

void FirebaseManager::OnInterstitialFinished(const std::string& adUnitId)
{
    ReportAd("None", "Interstitial ad finished for Ad unit " + adUnitId);
}

void FirebaseManager::OnRewardedVideoRewarded()
{
    ReportAd("None", "Rewarded video ad finished");
}

void FirebaseManager::ReportAd(std::string_view adType, const std::string& line)
{
    m_currentAdType = adType;
    SetKeysAndValues();
    LogMessage(line);
}

} // namespace VXFirebase
