#include "analytics/crash/FirebaseManager.h"

#include "analytics/schemas/AnalyticsSession.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/security/VendorID.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/RemoteConfigService.h"

using namespace VXCore;
using VXAnalytics::AnalyticsSession;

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
{
    Engine::Get().SetTargetFrameRate(platform::Get().Device().GetRefreshRate());
    Debugger::LineReported.Subscribe(&FirebaseManager::LogMessage);
    InitialiseFirebase();
}

FirebaseManager::~FirebaseManager()
{
    Debugger::LineReported.Unsubscribe(&FirebaseManager::LogMessage);
    m_timeSinceStartUpdate.Stop();
    s_isInitialized = false;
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
        s_isInitialized = true;
    } else {
        Debugger::Error("Could not resolve all Firebase dependencies: Unavailable");
    }
    OnFirebaseInitialisedEvent.Send(isAvailable);
}

void FirebaseManager::InitialiseCrashlytics()
{
    Crashes().SetCollectionEnabled(true);
    Crashes().SetUserId(Zuvadiri::Core()->GetInstallID());
    m_timeSinceStartUpdate = CoroutineHelper::Run(UpdateTimeSinceStart());
}

Routine FirebaseManager::UpdateTimeSinceStart()
{
    while (true) {
        SetTimeSinceStartKey();
        co_await RealSeconds(TIME_KEY_INTERVAL_SECONDS);
    }
}

void FirebaseManager::LogMessage(const std::string& text)
{
    if (s_isInitialized) {
        Crashes().Log(text);
    }
}

void FirebaseManager::LogException(const std::exception& failure)
{
    if (s_isInitialized) {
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

void FirebaseManager::SetKeysAndValues() const
{
    if (!s_isInitialized) {
        return;
    }
    SetTimeSinceStartKey();
    Crashes().SetCustomKey("current_ad_type", m_currentAdType);
    Crashes().SetCustomKey("app_in_background", ToText(m_isApplicationPaused));
    Crashes().SetCustomKey("device_id", VendorID::Get());
    Crashes().SetCustomKey("app_session_id", AnalyticsSession::GetEngineSessionID());
    Crashes().SetCustomKey("game_session_id", AnalyticsSession::GetGameSessionID());
}

} // namespace VXFirebase
