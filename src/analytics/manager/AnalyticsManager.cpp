/*
 * Routes events from the game to the registered providers. An instant event goes straight to
 * LogEvent, while an open one waits in one of two maps until it is closed by type or key, or until
 * a flush empties both. Each way out ends in LogEvent, where the server interfaces add their
 * parameters before TellProviders hands the same schema to each provider in turn. Pausing,
 * quitting and the end of the splash screen drive the session events, the flushes and the install
 * event.
 */
#include "analytics/manager/AnalyticsManager.h"

#include "analytics/manager/DebugAnalyticsProvider.h"
#include "analytics/schemas/AnalyticsSession.h"
#include "analytics/schemas/AppSchemas.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "core/seams/ServerInterface.h"
#include "engine/base/TextFormat.h"
#include "settings/adapters/GameSettings.h"

namespace VXAnalytics {

using namespace VXCore;

namespace {

constexpr std::string_view INSTALL_SENT_KEY = "sent_player_install_event";

template <class... Arguments>
void Report(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::ANALYTICS);
}

// Missing settings are logged as an error and count as debug mode off, so the debug event is then
// dropped.
bool TakesDebugEvents()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    if (!settings) {
        Debugger::Error("Could not add debug analytic because game settings were not found");
    }
    return settings && settings->analytics.debugMode;
}

} // namespace

void AnalyticsManager::Initialize(
    std::vector<Ref<ServerInterface>> serverInterfaces, Ref<BaseProvider> provider)
{
    m_serverInterfaces = std::move(serverInterfaces);
    AnalyticsSession::TryGenerateNewSessionID(false);

    const Ref<SceneObject> debugObject = SceneObject::Create("DebugAnalyticsProvider");
    // The manager keeps a reference to this provider in its list, so the object has to outlive the
    // scene it was made in.
    debugObject->SurviveSceneLoads();
    CoreEvents::OnSplashScreenCompleted.Subscribe(this, &AnalyticsManager::OnSplashScreen);
    RegisterProvider(debugObject->AddComponent<DebugAnalyticsProvider>());
    RegisterProvider(provider);
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::RegisterProvider(Ref<BaseProvider> provider)
{
    if (provider) {
        Report("Register Analytic Provider: {0}", provider->GetType().fullName);
        m_providersList.push_back(provider);
    }
}

void AnalyticsManager::AddOpenEvent(std::shared_ptr<OpenSchema> schema)
{
    schema->SetAsNewInstance();
    const std::string type = schema->GetTypeName();
    // The type name is copied out before the schema is moved, because the schema pointer can no
    // longer be used for it afterwards.
    if (m_openSchemas.try_emplace(type, std::move(schema)).second) {
        Report("AddOpenEvent(): {0}", type);
    } else {
        Debugger::Error("AddOpenEvent() open schemas already contain a schema of type " + type);
    }
}

int AnalyticsManager::AddOpenEventWithKey(std::shared_ptr<OpenSchema> schema)
{
    schema->SetAsNewInstance();
    // The schema is copied into the map rather than moved, since its type name is still needed for
    // the report below.
    if (!m_openKeySchemas.try_emplace(m_openSchemaKeyIndex, schema).second) {
        Debugger::Error("AddOpenEventWithKey() m_openKeySchemas already contain a key of index: "
            + ToText(m_openSchemaKeyIndex));
        return NO_KEY;
    }
    Report("AddOpenEventWithKey(): {0}", schema->GetTypeName());
    // Returns the key just used and advances the counter after it: the first event gets 0, the
    // next 1. Handed-out keys therefore never equal NO_KEY.
    return m_openSchemaKeyIndex++;
}

void AnalyticsManager::AddOpenDebugEvent(std::shared_ptr<OpenSchema> schema)
{
    if (TakesDebugEvents()) {
        AddOpenEvent(std::move(schema));
    }
}

int AnalyticsManager::AddOpenDebugEventWithKey(std::shared_ptr<OpenSchema> schema)
{
    return TakesDebugEvents() ? AddOpenEventWithKey(std::move(schema)) : NO_KEY;
}

std::shared_ptr<OpenSchema> AnalyticsManager::FindByType(std::string_view typeName) const
{
    const auto found = m_openSchemas.find(typeName);
    return found != m_openSchemas.end() ? found->second : nullptr;
}

std::shared_ptr<OpenSchema> AnalyticsManager::FindByKey(int key) const
{
    const auto found = m_openKeySchemas.find(key);
    return found != m_openKeySchemas.end() ? found->second : nullptr;
}

std::shared_ptr<OpenSchema> AnalyticsManager::FindByKey(int key, const OpenSchemaType& type) const
{
    auto schema = FindByKey(key);
    // An event of another type under this key is treated as not found, which is what makes the
    // join replace it and the close leave it alone.
    return schema && type.isInstance(*schema) ? schema : nullptr;
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOpenOrJoinEvent(const OpenSchemaType& type)
{
    if (!FindByType(type.name)) {
        // Unlike AddOpenEvent, joining does not call SetAsNewInstance, so the new event carries on
        // from the last of its kind. The second lookup then returns what was stored.
        Join(type.make());
    }
    return FindByType(type.name);
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOpenOrJoinEventWithKey(
    int key, const OpenSchemaType& type)
{
    if (!FindByKey(key, type)) {
        JoinWithKey(key, type.make());
    }
    return FindByKey(key, type);
}

void AnalyticsManager::CloseOpenEventWithKey(int key, const OpenSchemaType& type)
{
    // When the key belongs to another type the lookup gives null, and CloseByKey then only reports
    // the key and leaves that event open.
    CloseByKey(key, FindByKey(key, type));
}

void AnalyticsManager::Join(std::shared_ptr<OpenSchema> schema)
{
    const std::string type = schema->GetTypeName();
    Report("GetOpenOrJoinEvent() creating new event. type: {0}", type);
    m_openSchemas[type] = std::move(schema);
}

void AnalyticsManager::JoinWithKey(int key, std::shared_ptr<OpenSchema> schema)
{
    if (m_openKeySchemas.contains(key)) {
        Debugger::Error("GetOpenOrJoinEventWithKey() a different event type exists with the same "
                        "key, overriding!");
    } else {
        Report("GetOpenOrJoinEventWithKey(): creating new join event. type: {0}",
            schema->GetTypeName());
    }
    // Assignment replaces whatever held the key. The replaced event never reaches LogEvent, so the
    // providers do not see it.
    m_openKeySchemas[key] = std::move(schema);
}

// An event is let go of before it is logged, since a provider may flush the session meanwhile.

void AnalyticsManager::CloseByType(std::string_view typeName)
{
    // This local pointer keeps the schema alive after the map entry is erased, until logging is
    // done.
    if (const std::shared_ptr<OpenSchema> schema = FindByType(typeName)) {
        Report("CloseOpenEvent(): {0}", typeName);
        m_openSchemas.erase(std::string(typeName));
        LogEvent(*schema);
    }
}

void AnalyticsManager::CloseByKey(int key, std::shared_ptr<OpenSchema> schema)
{
    Report("CloseOpenEventWithKey() key: {0}", key);
    if (schema) {
        Report("CloseOpenEventWithKey() type: {0}, with key: {1}", schema->GetTypeName(), key);
        m_openKeySchemas.erase(key);
        LogEvent(*schema);
    }
}

void AnalyticsManager::CloseAnyOpenEvents()
{
    // Swapping in an empty map before the loop means that a provider which opens, closes or
    // flushes events while being told of one cannot disturb this iteration or send an event twice.
    for (const auto& [type, schema] : std::exchange(m_openSchemas, {})) {
        Report("CloseAnyOpenEvents() openEvent: {0}", type);
        LogEvent(*schema);
    }
    for (const auto& [key, schema] : std::exchange(m_openKeySchemas, {})) {
        Report("CloseAnyOpenEvents() openKeyEvent: {0}", key);
        LogEvent(*schema);
    }
}

void AnalyticsManager::FlushSession()
{
    // The mutex is recursive because a provider may ask for a flush while CloseAnyOpenEvents is
    // handing it an event on this same thread; a plain mutex could not be locked again there.
    const std::scoped_lock lock(m_flushSessionLock);
    Report("Flush session");
    // Open events are closed first, so that they are among what the providers are then told to
    // send.
    CloseAnyOpenEvents();
    TellProviders(&BaseProvider::FlushSession);
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend)
{
    TellProviders([suspend](BaseProvider& provider) { provider.AppSuspendHasBegun(suspend); });
}

void AnalyticsManager::DoOnApplicationPause(bool paused)
{
    Report("DoOnApplicationPause: {0}", paused);
    if (paused) {
        // The ended event is logged before the flush, so the providers already have it when they
        // are told to send. On return the session id is dealt with before the started event is
        // made.
        AnalyticsSession::HandleSessionIDEnd();
        SessionSchema ended(SessionSchema::State::ENDED);
        LogEvent(ended);
        FlushSession();
    } else {
        AnalyticsSession::TryGenerateNewSessionID(true);
        SessionSchema started(SessionSchema::State::STARTED);
        LogEvent(started);
    }
}

void AnalyticsManager::DoOnApplicationQuit()
{
    Report("DoOnApplicationQuit");
    // The flush comes before the validator is cleaned up, so the last events are logged while it
    // is still in place.
    FlushSession();
    if (const Ref<IEventValidator> validator = Zuvadiri::Analytics()->EventValidator()) {
        validator->Cleanup();
    }
}

void AnalyticsManager::LogEvent(BaseSchema& schema)
{
    for (const Ref<ServerInterface>& server : m_serverInterfaces) {
        server->AddCustomAnalyticsParams(schema);
    }
    Report("Log event: {0}", schema.EventName());
    TellProviders([&schema](BaseProvider& provider) { provider.LogEvent(schema); });
}

void AnalyticsManager::TellProviders(const std::function<void(BaseProvider&)>& call)
{
    // Walks a copy of the list, since a call may register another provider and the growing vector
    // would invalidate the iteration. A provider added that way gets its first call with the next
    // round.
    for (const Ref<BaseProvider>& provider : std::vector(m_providersList)) {
        try {
            call(*provider);
        } catch (const std::exception& failure) {
            Debugger::Error(failure.what());
        }
    }
}

void AnalyticsManager::TrySendPlayerInstallEvent()
{
    if (!Zuvadiri::Core()->GetBool(INSTALL_SENT_KEY, false)) {
        m_appInstallKey = AddOpenEventWithKey(std::make_shared<AppInstallSchema>());
        // The flag is set once the event is open, so later starts do not open a second one. The
        // event itself waits for the splash screen to end, when its country code and AppsFlyer id
        // can be filled in, or for an earlier flush.
        Zuvadiri::Core()->SetBool(INSTALL_SENT_KEY, true);
    }
}

void AnalyticsManager::OnSplashScreen(bool /*comingFromSplash*/)
{
    // Unsubscribing makes this run once. When no install event was opened on this start, the key
    // is still NO_KEY and the lookup below gives null.
    CoreEvents::OnSplashScreenCompleted.Unsubscribe(this, &AnalyticsManager::OnSplashScreen);
    // A flush during the splash has sent it already.
    if (const auto install = GetOpenEventWithKey<AppInstallSchema>(m_appInstallKey)) {
        install->UpdateCountryCode();
        install->UpdateAppsFlyerID();
        CloseOpenEventWithKey<AppInstallSchema>(m_appInstallKey);
    }
}

} // namespace VXAnalytics
