#include "core/startup/Bootstrap.h"

#include "analytics/crash/FirebaseManager.h"
#include "core/audio/AudioInterface.h"
#include "core/events/CoreEvents.h"
#include "core/events/EventsQueue.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/save/SaveDataManager.h"
#include "core/startup/MarketManager.h"
#include "core/startup/ServerManager.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Log.h"
#include "settings/managers/GameSettingsManager.h"

namespace VXCore {
namespace {

/// One step of the pause or the quit. A service that does not exist yet is skipped, and one that
/// fails is logged, so that it cannot keep the saves from being written.
template <class Service, class Method, class... Arguments>
void Tell(const Service& service, Method method, Arguments... arguments)
{
    if (service) {
        Log::Guard(TypeName<std::remove_cvref_t<decltype(*service)>>(),
            [&] { std::invoke(method, *service, arguments...); });
    }
}

template <class... Arguments>
void Announce(const Event<Arguments...>& event, Arguments... arguments)
{
    Log::Guard("a listener to the pause or the quit", [&] { event.Send(arguments...); });
}

} // namespace

Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

void Bootstrap::CheckContent() const
{
    const auto isEmpty = [](const auto& slot) { return !slot; };
    if (std::ranges::any_of(m_serverInterfaces, isEmpty)
        || std::ranges::any_of(m_sceneExecutionOrder, isEmpty)) {
        throw ContentError("serverInterfaces and sceneExecutionOrder may have no empty slot");
    }
}

void Bootstrap::Awake()
{
    if (s_instance) {
        // Switched off at once, so that its seams never wake and it hears no pause.
        GetObject()->SetActive(false);
        GetObject()->Destroy();
        return;
    }
    s_instance = this;
    GetObject()->SetParent(nullptr);
    GetObject()->SurviveSceneLoads();
    InitBeforeSplash();
}

void Bootstrap::InitBeforeSplash()
{
    Debugger::Init<SharedSystems::Systems>();
    InitCore();
    InitFirebase();
    InitServerSystems();
    InitSplash();
}

void Bootstrap::InitCore()
{
    m_eventsQueue = std::make_unique<EventsQueue>();
    InitSaveData();

    const auto main = std::ranges::find_if(m_serverInterfaces, &ServerInterface::IsMainServer);
    m_mainServer = main == m_serverInterfaces.end() ? nullptr : *main;

    Zuvadiri::InitialiseCoreZuvadiri({
        .saveDataManager = m_saveDataManager.get(),
        .eventsQueue = m_eventsQueue.get(),
        .useStatsManager = m_useStatsManager.get(),
        .server = m_mainServer,
    });
}

void Bootstrap::InitSaveData()
{
    m_saveDataManager = std::make_unique<SaveDataManager>();
    m_saveDataManager->Initialise(m_saveDataInterface, m_serverInterfaces, m_marketInterface);
    m_useStatsManager = std::make_unique<UseStatsManager>();
    m_useStatsManager->Initialise(m_saveDataManager.get());
}

void Bootstrap::InitFirebase()
{
    m_firebaseManager = std::make_unique<VXFirebase::FirebaseManager>();
}

void Bootstrap::InitServerSystems()
{
    if (!m_serverInterfaces.empty()) {
        m_serverManager = std::make_unique<ServerManager>();
        for (const Ref<ServerInterface>& server : m_serverInterfaces) {
            m_serverManager->RegisterServerInterface(server);
        }
    }

    m_gameSettingsManager = std::make_unique<VXGameSettings::GameSettingsManager>();
    if (m_gameSettingsInterface) {
        m_gameSettingsManager->Initialise(m_gameSettingsInterface);
    }
    Zuvadiri::InitialiseGameSettingsZuvadiri(m_gameSettingsManager.get());

    if (m_marketInterface) {
        m_marketManager = std::make_unique<MarketManager>();
        m_marketManager->Initialise(m_marketInterface);
    }
}

void Bootstrap::InitSplash()
{
    CoreEvents::SendOnSplashScreenCompleted(false);
}

void Bootstrap::InitAfterSplash()
{
    InitAudio();
    InitSceneExecutionOrder();
}

void Bootstrap::InitAudio()
{
    m_audioManager = std::make_unique<AudioManager>();
    m_audioManager->Initialise(m_audioInterface);
    Zuvadiri::InitialiseAudioZuvadiri(m_audioManager.get());
}

void Bootstrap::InitSceneExecutionOrder()
{
    for (const Ref<SceneObject>& object : m_sceneExecutionOrder) {
        object->SetActive(true);
    }
}

void Bootstrap::ApplicationPause(bool pause)
{
    Announce(CoreEvents::highPriorityOnApplicationPause, pause);
    Tell(m_useStatsManager, &UseStatsManager::DoOnApplicationPause, pause);
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationPause, pause);
    Tell(m_marketManager, &MarketManager::DoOnApplicationPause, pause);
    Tell(m_gameSettingsManager, &VXGameSettings::GameSettingsManager::DoOnApplicationPause, pause);
    Tell(m_serverManager, &ServerManager::DoOnApplicationPause, pause);
    Tell(m_firebaseManager, &VXFirebase::FirebaseManager::DoOnApplicationPause, pause);
    Tell(m_useStatsManager, &UseStatsManager::DoOnApplicationPauseCompleted, pause);
    Announce(CoreEvents::lowPriorityOnApplicationPause, pause);
}

void Bootstrap::OnApplicationQuit()
{
    Announce(CoreEvents::highPriorityOnApplicationQuit);
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationQuit);
    Tell(m_serverManager, &ServerManager::DoOnApplicationQuit);
    Announce(CoreEvents::lowPriorityOnApplicationQuit);
}

} // namespace VXCore
