/*
 * Creates the services of the game, links them and passes the application's pause and quit on to
 * them. `Awake` runs the first stage, `InitBeforeSplash`; the splash component calls back into the
 * second, `InitAfterSplash`, once the remote settings are in or their wait has run out. Services
 * are published through `Zuvadiri` as they come into being, so a step may use only what an earlier
 * one has made. Pause and quit can arrive between the stages, which is why they go through `Tell`,
 * which skips absent services.
 */
#include "core/startup/Bootstrap.h"

#include "ads/game/OfflineEarningsPopUp.h"
#include "ads/manager/AdsInterface.h"
#include "ads/manager/AdsManager.h"
#include "analytics/attribution/AttributionManager.h"
#include "analytics/consent/GDPRManager.h"
#include "analytics/crash/FirebaseManager.h"
#include "analytics/location/HuqManager.h"
#include "analytics/location/VXIDFAManager.h"
#include "analytics/manager/AnalyticsManager.h"
#include "analytics/rating/RatePopUp.h"
#include "analytics/schemas/AnalyticsSession.h"
#include "analytics/schemas/StageStatus.h"
#include "analytics/social/FacebookManager.h"
#include "analytics/survey/SurveyManager.h"
#include "analytics/validator/EventValidator.h"
#include "core/audio/AudioInterface.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/events/EventsQueue.h"
#include "core/facade/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/RatingAccess.h"
#include "core/haptics/HapticsManager.h"
#include "core/input/VXInputController.h"
#include "core/localisation/TextManager.h"
#include "core/logging/Debugger.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/requests/CoreRequestsHandler.h"
#include "core/save/SaveDataManager.h"
#include "core/seams/CoreUIInterface.h"
#include "core/splash/SplashScreenInterface.h"
#include "core/startup/MarketManager.h"
#include "core/startup/ServerManager.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/NTPServerTimeManager.h"
#include "core/ui/CoreUI.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/bank/LocalBank.h"
#include "framework/loading/GameCoreInterface.h"
#include "framework/loading/VXLoadManager.h"
#include "framework/progress/ProgressManager.h"
#include "framework/upgrades/UpgradeManager.h"
#include "settings/managers/GameSettingsManager.h"

namespace VXCore {
namespace {

/// One step of the pause or the quit. A service that does not exist yet is skipped, and one that
/// fails is logged, so that it cannot keep the saves from being written.
template <class Service, class Method, class... Arguments>
void Tell(const Service& service, Method method, Arguments... arguments)
{
    if (service) {
        // Dereferencing works alike for smart pointers and `Ref`, and gives the log the name of
        // the service's type.
        Log::Guard(TypeName<std::remove_cvref_t<decltype(*service)>>(),
            [&] { std::invoke(method, *service, arguments...); });
    }
}

template <class Send>
void Announce(Send send)
{
    // One guard surrounds the whole send, so an exception that leaves it is logged and the next
    // step of the pause or quit still runs.
    Log::Guard("a listener to the pause or the quit", send);
}

// Gives the component an object of its own that outlives the first scene. Services that have to be
// components are made this way, since the change to the main scene would otherwise take them
// along.
template <class T>
Ref<T> CreateLastingComponent(std::string objectName)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(objectName));
    object->SurviveSceneLoads();
    return object->AddComponent<T>();
}

// Takes a fresh snapshot at each call. It reaches the progress manager through `Zuvadiri`, so it
// must not run before `InitGameCore` has published that.
VXAnalytics::StageStatus ReadStageStatus()
{
    const auto& progress = Zuvadiri::GameCore()->ProgressManager();
    return {
        .currentLevel = progress.GetCurrentLevel(),
        .currentStage = progress.GetCurrentStage(),
        .lastActiveLevel = progress.GetLastActiveLevel(),
        .lastActiveStage = progress.GetLastActiveStage(),
        .isStageActive = progress.IsStageActive(),
    };
}

} // namespace

// Both are defined here, where the service headers are included, because a `std::unique_ptr` needs
// the complete type to delete what it owns.
Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

void Bootstrap::CheckContent() const
{
    // Start-up calls into each slot without a null check, in the search for the main server and in
    // `InitSceneExecutionOrder`, so an empty one has to be caught beforehand.
    const auto isEmpty = [](const auto& slot) { return !slot; };
    if (std::ranges::any_of(m_serverInterfaces, isEmpty)
        || std::ranges::any_of(m_sceneExecutionOrder, isEmpty)) {
        throw ContentError("serverInterfaces and sceneExecutionOrder may have no empty slot");
    }
}

void Bootstrap::Awake()
{
    // The first instance stays for the whole run. A later one, such as comes with loading the
    // first scene again, must not build a second set of services.
    if (s_instance) {
        // Switched off at once, so that its seams never wake and it hears no pause.
        GetObject()->SetActive(false);
        GetObject()->Destroy();
        return;
    }
    s_instance = this;
    // Detached first, so that its life does not hang on a parent that goes with its scene.
    GetObject()->SetParent(nullptr);
    GetObject()->SurviveSceneLoads();
    InitBeforeSplash();
    // Started after the first stage, because the routine uses the save manager without a check.
    StartRoutine(KeepSaving());
}

// Runs for as long as the object lives and offers a save once a frame; the save manager decides
// from the time whether one is due.
Routine Bootstrap::KeepSaving()
{
    while (true) {
        // After the drawing, so that the frame is on its way to the screen first.
        co_await EndOfFrame();
        m_saveDataManager->SaveWhenDue(Time::PreciseReal());
    }
}

// The order carries dependencies. `InitCore` picks the main server and makes the device settings
// manager, which `InitServerSystems` and `InitGameCore` use. `InitSplash` needs the core UI, and
// its component registers with the game core, so both must exist by then.
void Bootstrap::InitBeforeSplash()
{
    InitNTPTime();
    InitHuq();
    InitDebugger();
    InitCore();
    InitFirebase();
    InitServerSystems();
    InitGameCore();
    InitAnalytics();
    InitSplash();
    InitLocalisation();
}

void Bootstrap::InitDebugger()
{
    Debugger::Init<SharedSystems::Systems>();
}

void Bootstrap::InitNTPTime()
{
    m_ntpServerTimeManager = std::make_unique<NTPServerTimeManager>();
    m_ntpServerTimeManager->Initialise();
}

void Bootstrap::InitHuq()
{
    if (!m_huqManager) {
        m_huqManager = std::make_unique<Huq::HuqManager>();
    }
}

void Bootstrap::InitCore()
{
    // The later steps take what the earlier ones made: the use statistics need the save manager,
    // and the tracking manager at the end needs the device settings manager and the events queue.
    InitCoreRequests();
    InitEventsQueue();
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitCoreUI();
    InitInput();
    InitNetworkManager();
    InitIDFAManager();

    // With two servers marked as main, the first in the list wins. With none, `m_mainServer` is
    // null, which `InitGameCore` allows for.
    const auto main = std::ranges::find_if(m_serverInterfaces, &ServerInterface::IsMainServer);
    m_mainServer = main == m_serverInterfaces.end() ? nullptr : *main;

    // `Zuvadiri` receives plain pointers while the services stay members here, so they must live
    // as long as anyone uses that access. The input controller is null in a project without an
    // input interface.
    Zuvadiri::InitialiseCoreZuvadiri({
        .coreRequestsHandler = m_coreRequestsHandler.get(),
        .saveDataManager = m_saveDataManager.get(),
        .eventsQueue = m_eventsQueue.get(),
        .useStatsManager = m_useStatsManager.get(),
        .deviceSettingsManager = m_deviceSettingsManager,
        .coreUI = m_coreUI.get(),
        .inputController = m_inputController,
        .networkSettingsManager = m_networkSettingsManager.get(),
        .idfaManager = m_idfaManager.get(),
        .server = m_mainServer,
    });
    // These two calls wait until the core services exist and can be reached through `Zuvadiri`.
    m_deviceSettingsManager->SendLocationRequest();
    m_idfaManager->SetExistingTrackingEnabled();
}

void Bootstrap::InitIDFAManager()
{
    m_idfaManager = std::make_unique<IDFA::VXIDFAManager>();
    m_idfaManager->Initialise(m_coreUIInterface, m_deviceSettingsManager, m_eventsQueue.get());
}

void Bootstrap::InitEventsQueue()
{
    // It listens for the splash from now on.
    m_eventsQueue = std::make_unique<EventsQueue>();
}

void Bootstrap::InitCoreRequests()
{
    m_coreRequestsHandler = std::make_unique<CoreRequestsHandler>();
    m_coreRequestsHandler->Initialise();
}

void Bootstrap::InitSaveData()
{
    m_saveDataManager = std::make_unique<SaveDataManager>();
    // These are the three seams that can contribute buckets. They are handed over before
    // `InitServerSystems` has registered the servers or the market.
    m_saveDataManager->Initialise(m_saveDataInterface, m_serverInterfaces, m_marketInterface);
    m_useStatsManager = std::make_unique<UseStatsManager>();
    // The function is passed, not its result, so that the session's identifier is read when it is
    // needed; analytics starts only later.
    m_useStatsManager->Initialise(
        m_saveDataManager.get(), &VXAnalytics::AnalyticsSession::GetGameSessionID);
}

void Bootstrap::InitAppDelegateLoudspeaker()
{
    m_appDelegateLoudspeaker =
        CreateLastingComponent<AppDelegateLoudspeaker>("AppDelegateLoudspeaker");
    m_appDelegateLoudspeaker->SetReadyForMessages();
    AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(
        this, &Bootstrap::HandleRecievedMemoryWarning);
}

void Bootstrap::HandleRecievedMemoryWarning()
{
    // Frees assets that are no longer in use when the system reports a shortage of memory.
    Assets::UnloadUnused();
}

void Bootstrap::InitDeviceSettingsManager()
{
    m_deviceSettingsManager =
        CreateLastingComponent<DeviceSettingsManager>("DeviceSettingsManager");
}

void Bootstrap::InitCoreUI()
{
    m_coreUI = std::make_unique<CoreUI>();
    m_coreUI->Initialise(m_coreUIInterface);
}

void Bootstrap::InitInput()
{
    // Without the interface no controller is made, and `m_inputController` stays null.
    if (m_inputInterface) {
        m_inputController = CreateLastingComponent<VXInputController>("VXInputController");
        m_inputController->Initialise(m_inputInterface);
    }
}

void Bootstrap::InitNetworkManager()
{
    m_networkSettingsManager = std::make_unique<NetworkSettingsManager>();
    m_networkSettingsManager->Initialise(m_coreUIInterface);
}

void Bootstrap::InitFirebase()
{
    m_firebaseManager = std::make_unique<VXFirebase::FirebaseManager>();
}

void Bootstrap::InitServerSystems()
{
    // A project without a back-end gets no server manager, and the pause and quit steps then pass
    // over it.
    if (!m_serverInterfaces.empty()) {
        m_serverManager = std::make_unique<ServerManager>();
        for (const Ref<ServerInterface>& server : m_serverInterfaces) {
            m_serverManager->RegisterServerInterface(server, m_deviceSettingsManager);
        }
    }

    m_gameSettingsManager = std::make_unique<VXGameSettings::GameSettingsManager>();
    // The manager exists even without its interface, so `Zuvadiri` has one to publish; it is just
    // not initialised.
    if (m_gameSettingsInterface) {
        m_gameSettingsManager->Initialise(m_gameSettingsInterface);
    }
    Zuvadiri::InitialiseGameSettingsZuvadiri(m_gameSettingsManager.get());

    if (m_marketInterface) {
        m_marketManager = std::make_unique<MarketManager>();
        m_marketManager->Initialise(m_marketInterface);
    }
}

void Bootstrap::InitGameCore()
{
    // A missing interface or canvas is passed on to the load manager as null.
    const Ref<Canvas> canvas = m_coreUIInterface ? m_coreUIInterface->GetCoreCanvas() : nullptr;
    m_loadManager = std::make_unique<VXGameCore::VXLoadManager>();
    // Loading waits for remote settings only if there is a main server and it asks for that;
    // without one the last argument is false.
    m_loadManager->Initialise(m_gameCoreInterface, canvas ? canvas->GetObject() : nullptr,
        m_mainServer && m_mainServer->WaitForSettings());

    m_progressManager = std::make_unique<VXGameCore::ProgressManager>();
    // Only the function is stored here. Its first call has to come after
    // `InitialiseGameCoreZuvadiri` below, through which it finds the progress manager.
    VXAnalytics::StageStatus::Source = ReadStageStatus;
    // Must come before the publishing below, which hands out `m_bank`.
    InitBank();
    m_surveyManager = std::make_unique<VXGameCore::Survey::SurveyManager>();
    Zuvadiri::InitialiseGameCoreZuvadiri(
        m_loadManager.get(), m_progressManager.get(), m_bank, m_surveyManager.get());
}

void Bootstrap::InitBank()
{
    using VXGameCore::BankType;
    // No game core interface, or one with another bank type, leads to the local bank.
    // `SERVER_BANK` takes the bank from the market interface, whose default implementation returns
    // none.
    if (!m_gameCoreInterface || m_gameCoreInterface->GetBankType() != BankType::SERVER_BANK) {
        m_localBank = std::make_unique<VXGameCore::LocalBank>();
        // `m_localBank` keeps the object alive, while `m_bank` refers to whichever bank was
        // chosen.
        m_bank = m_localBank.get();
    } else if (m_marketInterface) {
        m_bank = m_marketInterface->GetServerBank();
    }
    // Reached with `SERVER_BANK` when the market interface is missing or gives no bank. Start-up
    // goes on after the message, so later uses of `m_bank` must test for null, as `SetCrossLinks`
    // and `Tell` do.
    if (!m_bank) {
        Debugger::Error("m_marketInterface.GetServerBank() = null, please make sure you have a "
                        "bank system setup in your server submodule.");
    }
}

void Bootstrap::InitAnalytics()
{
    m_analyticsManager = std::make_unique<VXAnalytics::AnalyticsManager>();
    m_eventValidator = std::make_unique<VXAnalytics::EventValidator>();
    m_eventValidator->Initialize();
    // Published before the manager's `Initialize`, so code that runs during that call can already
    // reach both through `Zuvadiri`.
    Zuvadiri::InitialiseAnalyticsZuvadiri(m_analyticsManager.get(), m_eventValidator.get());
    m_analyticsManager->Initialize(m_serverInterfaces, m_analyticsProvider);
}

void Bootstrap::InitSplash()
{
    if (const Ref<Canvas> canvas = m_coreUI->GetCoreCanvas()) {
        // The canvas may sit below other objects, so its root is what has to be kept. The splash
        // is shown on it and must last through the change of scene.
        canvas->GetObject()->GetRoot()->SurviveSceneLoads();
    }
    // The splash component is looked for on this same object.
    m_splashInterface = GetComponent<SplashScreenInterface>();
    if (m_splashInterface) {
        // This returns before the second stage has run; the callback comes when the settings
        // arrive or their wait ends.
        m_splashInterface->Initialise(Bind(this, &Bootstrap::InitAfterSplash));
    } else {
        CoreEvents::SendOnSplashScreenCompleted(false);
    }
}

void Bootstrap::InitLocalisation()
{
    m_textManager = std::make_unique<TextManager>();
    m_textManager->Initialise();
    Zuvadiri::InitialiseLocalisationZuvadiri(m_textManager.get());
}

// Runs at most once, as the splash component's callback and inside its guard. An exception in one
// step therefore skips the steps after it, but the main scene still loads. The ads manager must
// exist before `SetCrossLinks`, and the scene's objects come last so that they find the services
// ready.
void Bootstrap::InitAfterSplash()
{
    InitGDPR();
    InitAttribution();
    InitAds();
    InitRating();
    InitAudio();
    InitHaptics();
    InitFacebook();
    SetCrossLinks();
    InitSceneExecutionOrder();
}

void Bootstrap::InitGDPR()
{
    m_gdprManager = std::make_unique<VXGDPR::GDPRManager>();
    m_gdprManager->Initialise(m_deviceSettingsManager, m_serverInterfaces);
    Zuvadiri::InitialiseGDPRZuvadiri(m_gdprManager.get());
}

void Bootstrap::InitAttribution()
{
    m_attributionManager = std::make_unique<VXAttribution::AttributionManager>();
    m_attributionManager->Initialise();
    Zuvadiri::InitialiseAttributionZuvadiri(m_attributionManager.get());
}

void Bootstrap::InitAds()
{
    m_adsManager = CreateLastingComponent<VXAds::AdsManager>("AdsManager");
    m_adsManager->Initialise(m_adsInterface);
    Zuvadiri::InitialiseAdsZuvadiri(m_adsManager);
}

void Bootstrap::InitRating()
{
    m_ratingsManager = std::make_unique<VXRating::RatingsManager>();
    m_ratingsManager->Initialise(m_ratingInterface);
    Zuvadiri::InitialiseRatingZuvadiri(m_ratingsManager.get());
}

void Bootstrap::InitAudio()
{
    m_audioManager = std::make_unique<AudioManager>();
    m_audioManager->Initialise(m_audioInterface);
    Zuvadiri::InitialiseAudioZuvadiri(m_audioManager.get());
}

void Bootstrap::SetCrossLinks()
{
    // Going through `Tell` keeps a failure in the ads from stopping the set-up of the bank and the
    // event below.
    Tell(m_adsManager, &VXAds::AdsManager::CoreInitialisationCompleted);
    if (m_bank) {
        m_bank->InitialiseBank(m_gameCoreInterface);
    }
    // The upgrade code just raises the event; the pop-up that answers it is tied to it here.
    VXGameplay::UpgradeManager::OfflineEarningsDue.Subscribe(
        this, [](const VXGameplay::OfflineEarnings& due) {
            VXGameplay::OfflineEarningsPopUp::Open(due);
        });
}

void Bootstrap::InitHaptics()
{
    m_hapticsManager = CreateLastingComponent<HapticsManager>("Haptics");
    m_hapticsManager->Initialise();
    Zuvadiri::InitialiseHapticsZuvadiri(m_hapticsManager);
}

void Bootstrap::InitFacebook()
{
    m_facebookManager = std::make_unique<Facebook::FacebookManager>();
}

void Bootstrap::InitSceneExecutionOrder()
{
    // The list order is the order of activation. Objects kept inactive until now can use the
    // services of both stages when they wake.
    for (const Ref<SceneObject>& object : m_sceneExecutionOrder) {
        object->SetActive(true);
    }
}

// Serves the pause (true) and the return (false) in the same order. It may come before the second
// stage, when the consent, attribution, ads and Facebook services do not exist yet.
void Bootstrap::ApplicationPause(bool pause)
{
    // Analytics hears of the suspension before the listeners and the other services do, and gets
    // its ordinary pause step further down.
    Tell(m_analyticsManager, &VXAnalytics::AnalyticsManager::AppSuspendHasBegun, pause);
    Announce([pause] { CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause); });
    Tell(m_useStatsManager, &UseStatsManager::DoOnApplicationPause, pause);
    Tell(m_progressManager, &VXGameCore::ProgressManager::DoOnApplicationPause, pause);
    Tell(m_attributionManager, &VXAttribution::AttributionManager::DoOnApplicationPause, pause);
    Tell(m_analyticsManager, &VXAnalytics::AnalyticsManager::DoOnApplicationPause, pause);
    // Placed after the high-priority listeners, statistics, progress, attribution and analytics,
    // so that what they change on a pause can still go into this save. A new step that alters
    // saved data belongs above this line.
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationPause, pause);
    Tell(m_adsManager, &VXAds::AdsManager::DoOnApplicationPause, pause);
    Tell(m_marketManager, &MarketManager::DoOnApplicationPause, pause);
    Tell(m_gameSettingsManager, &VXGameSettings::GameSettingsManager::DoOnApplicationPause, pause);
    Tell(m_gdprManager, &VXGDPR::GDPRManager::DoOnApplicationPause, pause);
    Tell(m_coreRequestsHandler, &CoreRequestsHandler::DoOnApplicationPause, pause);
    Tell(m_serverManager, &ServerManager::DoOnApplicationPause, pause);
    Tell(m_facebookManager, &Facebook::FacebookManager::DoOnApplicationPause, pause);
    Tell(m_firebaseManager, &VXFirebase::FirebaseManager::DoOnApplicationPause, pause);
    // The second call to the statistics closes the bracket opened near the top, once the other
    // services have had their turn.
    Tell(m_useStatsManager, &UseStatsManager::DoOnApplicationPauseCompleted, pause);
    Announce([pause] { CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause); });
}

void Bootstrap::OnApplicationQuit()
{
    // A quit is reported to analytics as a suspension, hence the fixed true.
    Tell(m_analyticsManager, &VXAnalytics::AnalyticsManager::AppSuspendHasBegun, true);
    Tell(m_ntpServerTimeManager, &NTPServerTimeManager::DoOnApplicationQuit);
    // High-priority listeners run before the save and low-priority ones after it, so a listener
    // with data to store belongs in the first group.
    Announce(&CoreEvents::SendHighPriorityOnApplicationQuitEvent);
    Tell(m_saveDataManager, &SaveDataManager::DoOnApplicationQuit);
    Tell(m_analyticsManager, &VXAnalytics::AnalyticsManager::DoOnApplicationQuit);
    Tell(m_coreRequestsHandler, &CoreRequestsHandler::DoOnApplicationQuit);
    Tell(m_serverManager, &ServerManager::DoOnApplicationQuit);
    // The bank is disposed of after the save and the servers' quit; the low-priority listeners
    // below run when that has already happened.
    Tell(m_bank, &VXGameCore::BaseBank::Dispose);
    Announce(&CoreEvents::SendLowPriorityOnApplicationQuitEvent);
}

} // namespace VXCore
