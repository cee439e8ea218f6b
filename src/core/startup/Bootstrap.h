#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <memory>
#include <vector>

namespace VXAds {
class AdsInterface;
class AdsManager;
} // namespace VXAds

namespace VXAttribution {
class AttributionManager;
}

namespace VXAnalytics {
class AnalyticsManager;
class BaseProvider;
class EventValidator;
} // namespace VXAnalytics

namespace VXFirebase {
class FirebaseManager;
}

namespace VXGDPR {
class GDPRManager;
}

namespace VXGameCore::Survey {
class SurveyManager;
}

namespace VXGameCore {
class BaseBank;
class GameCoreInterface;
class ProgressManager;
class VXLoadManager;
} // namespace VXGameCore

namespace VXGameSettings {
class GameSettingsInterface;
class GameSettingsManager;
} // namespace VXGameSettings

namespace VXCore::Facebook {
class FacebookManager;
}

namespace VXCore::Huq {
class HuqManager;
}

namespace VXCore::IDFA {
class VXIDFAManager;
}
namespace VXRating {
class RatingInterface;
class RatingsManager;
} // namespace VXRating

namespace VXCore {

class AppDelegateLoudspeaker;
class AudioInterface;
class AudioManager;
class CoreInputInterface;
class CoreRequestsHandler;
class CoreUI;
class CoreUIInterface;
class DeviceSettingsManager;
class EventsQueue;
class HapticsManager;
class MarketInterface;
class MarketManager;
class NetworkSettingsManager;
class NTPServerTimeManager;
class SaveDataInterface;
class SaveDataManager;
class ServerInterface;
class ServerManager;
class SplashScreenInterface;
class TextManager;
class UseStatsManager;
class VXInputController;

/// The start-up object, and the only place where services are made. It starts them in one fixed
/// order, part before the splash and part after, and then switches on the game's own objects. For
/// the rest of the run it relays the loss and return of focus, and the quit, to those that exist.
class Bootstrap : public BaseBehaviour {
public:
    Bootstrap();
    ~Bootstrap() override;

    static Ref<Bootstrap> Instance() { return s_instance; }

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override { ApplicationPause(!hasFocus); }
    void OnApplicationQuit() override;
    void CheckContent() const override;

    /// The splash calls this when start-up may go on.
    void InitAfterSplash();

private:
    /// Puts what changed on the disk soon after it changed, so that a kill costs little play.
    Routine KeepSaving();
    void InitBeforeSplash();
    void InitNTPTime();
    void InitHuq();
    void InitDebugger();
    void InitCore();
    void InitCoreRequests();
    void InitEventsQueue();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitIDFAManager();
    void InitFirebase();
    void InitServerSystems();
    void InitGameCore();
    void InitBank();
    void InitAnalytics();
    void InitSplash();
    void InitLocalisation();
    void InitGDPR();
    void InitAttribution();
    void InitAds();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void InitFacebook();
    void SetCrossLinks();
    void InitSceneExecutionOrder();
    void ApplicationPause(bool pause);
    void HandleRecievedMemoryWarning();

    static inline Ref<Bootstrap> s_instance;

    // The project's seams.
    Ref<CoreUIInterface> m_coreUIInterface;
    Ref<CoreInputInterface> m_inputInterface;
    std::vector<Ref<ServerInterface>> m_serverInterfaces;
    Ref<VXGameSettings::GameSettingsInterface> m_gameSettingsInterface;
    Ref<MarketInterface> m_marketInterface;
    Ref<VXGameCore::GameCoreInterface> m_gameCoreInterface;
    Ref<SaveDataInterface> m_saveDataInterface;
    Ref<VXAnalytics::BaseProvider> m_analyticsProvider;
    Ref<VXAds::AdsInterface> m_adsInterface;
    Ref<AudioInterface> m_audioInterface;
    Ref<VXRating::RatingInterface> m_ratingInterface;
    /// Switched on one by one at the end of start-up, which fixes the order in which they wake.
    std::vector<Ref<SceneObject>> m_sceneExecutionOrder;

    // The services, each empty until its step has run.
    std::unique_ptr<NTPServerTimeManager> m_ntpServerTimeManager;
    std::unique_ptr<Huq::HuqManager> m_huqManager;
    std::unique_ptr<CoreRequestsHandler> m_coreRequestsHandler;
    std::unique_ptr<EventsQueue> m_eventsQueue;
    std::unique_ptr<SaveDataManager> m_saveDataManager;
    std::unique_ptr<UseStatsManager> m_useStatsManager;
    Ref<AppDelegateLoudspeaker> m_appDelegateLoudspeaker;
    Ref<DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<CoreUI> m_coreUI;
    Ref<VXInputController> m_inputController;
    std::unique_ptr<NetworkSettingsManager> m_networkSettingsManager;
    Ref<ServerInterface> m_mainServer;
    std::unique_ptr<IDFA::VXIDFAManager> m_idfaManager;
    std::unique_ptr<VXFirebase::FirebaseManager> m_firebaseManager;
    std::unique_ptr<ServerManager> m_serverManager;
    std::unique_ptr<VXGameSettings::GameSettingsManager> m_gameSettingsManager;
    std::unique_ptr<MarketManager> m_marketManager;
    std::unique_ptr<VXGameCore::VXLoadManager> m_loadManager;
    std::unique_ptr<VXGameCore::ProgressManager> m_progressManager;
    std::unique_ptr<VXGameCore::Survey::SurveyManager> m_surveyManager;
    std::unique_ptr<VXGameCore::BaseBank> m_localBank;
    /// The local one, or the market's.
    Ref<VXGameCore::BaseBank> m_bank;
    std::unique_ptr<VXAnalytics::AnalyticsManager> m_analyticsManager;
    std::unique_ptr<VXAnalytics::EventValidator> m_eventValidator;
    Ref<SplashScreenInterface> m_splashInterface;
    std::unique_ptr<TextManager> m_textManager;
    std::unique_ptr<VXAttribution::AttributionManager> m_attributionManager;
    std::unique_ptr<VXGDPR::GDPRManager> m_gdprManager;
    Ref<VXAds::AdsManager> m_adsManager;
    std::unique_ptr<VXRating::RatingsManager> m_ratingsManager;
    std::unique_ptr<AudioManager> m_audioManager;
    Ref<HapticsManager> m_hapticsManager;
    std::unique_ptr<Facebook::FacebookManager> m_facebookManager;

    // clang-format off
    COMPONENT(Bootstrap, BaseBehaviour,
        m_coreUIInterface,
        m_inputInterface,
        m_serverInterfaces,
        m_gameSettingsInterface,
        m_marketInterface,
        m_gameCoreInterface,
        m_saveDataInterface,
        m_analyticsProvider,
        m_adsInterface,
        m_audioInterface,
        m_ratingInterface,
        m_sceneExecutionOrder);
    // clang-format on
};

} // namespace VXCore
