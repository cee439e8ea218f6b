#pragma once

#include "engine/base/Ref.h"

#include <utility>

namespace VXAds {
class AdsManager;
}

namespace VXAnalytics {
class AnalyticsManager;
class IEventValidator;
} // namespace VXAnalytics

namespace VXFirebase {
class FirebaseServerManager;
}

namespace VXGameCore {
class BaseBank;
class ProgressManager;
class VXLoadManager;
} // namespace VXGameCore

namespace VXGameSettings {
class GameSettingsManager;
}

namespace VXZindle {
class ZindleMarketManager;
class ZindleGameSettingsManager;
} // namespace VXZindle

namespace VXCore {

class AdsAccess;
class AnalyticsAccess;
class AttributionAccess;
class AudioAccess;
class CoreAccess;
class FirebaseAccess;
class GameCoreAccess;
class GameSettingsAccess;
class GDPRAccess;
class HapticsAccess;
class ZindleGameSettingsAccess;
class ZindleMarketAccess;
class LocalisationAccess;
class PushNotificationsAccess;
class RatingAccess;

class AudioManager;
class HapticsManager;
class TextManager;
class IAttributionManager;
class IConsentManager;
class IPushNotificationManager;
class IRatingsManager;
class ISurveyManager;
struct CoreServices;

/// The one place through which any code reaches a service: an access object for each area, asked
/// for anew at each use. Include the area's own header to call it. An area reads as none until
/// start-up has filled it, and the first filling holds. Main thread only.
///
///     Zuvadiri::Core()->GetInt("tip_jar_money", 0);
class Zuvadiri {
public:
    static Zuvadiri& Instance();

    static Ref<AdsAccess> Ads() { return Instance().m_adsAccess; }
    static Ref<AnalyticsAccess> Analytics() { return Instance().m_analyticsAccess; }
    static Ref<AttributionAccess> Attribution() { return Instance().m_attributionAccess; }
    static Ref<AudioAccess> Audio() { return Instance().m_audioAccess; }
    static Ref<CoreAccess> Core() { return Instance().m_coreAccess; }
    static Ref<FirebaseAccess> Firebase() { return Instance().m_firebaseAccess; }
    static Ref<GameCoreAccess> GameCore() { return Instance().m_gameCoreAccess; }
    static Ref<GameSettingsAccess> GameSettings() { return Instance().m_gameSettingsAccess; }
    static Ref<GDPRAccess> GDPR() { return Instance().m_gdprAccess; }
    static Ref<HapticsAccess> Haptics() { return Instance().m_hapticsAccess; }
    static Ref<ZindleGameSettingsAccess> ZindleGameSettings()
    {
        return Instance().m_zindleGameSettingsAccess;
    }
    static Ref<ZindleMarketAccess> ZindleMarket() { return Instance().m_zindleMarketAccess; }
    static Ref<LocalisationAccess> Localisation() { return Instance().m_localisationAccess; }
    static Ref<PushNotificationsAccess> PushNotifications()
    {
        return Instance().m_pushNotificationsAccess;
    }
    static Ref<RatingAccess> Rating() { return Instance().m_ratingAccess; }

    // Each is defined beside its access object.
    static void InitialiseAnalyticsZuvadiri(Ref<VXAnalytics::AnalyticsManager> analyticsManager,
        Ref<VXAnalytics::IEventValidator> eventValidator);
    static void InitialiseAttributionZuvadiri(Ref<IAttributionManager> attributionManager);
    static void InitialiseAudioZuvadiri(Ref<AudioManager> audioManager);
    static void InitialiseCoreZuvadiri(const CoreServices& services);
    static void InitialiseAdsZuvadiri(Ref<VXAds::AdsManager> adsManager);
    static void InitialiseMarketZuvadiri(Ref<VXZindle::ZindleMarketManager> zindleMarketManager);
    static void InitialiseHapticsZuvadiri(Ref<HapticsManager> hapticsManager);
    static void InitialiseLocalisationZuvadiri(Ref<TextManager> textManager);
    /// Unlike the others, a second call replaces the server.
    static void InitialiseFirebaseServer(Ref<VXFirebase::FirebaseServerManager> serverManager);
    static void InitialiseGDPRZuvadiri(Ref<IConsentManager> gdprManager);
    static void InitialiseGameCoreZuvadiri(Ref<VXGameCore::VXLoadManager> loadManager,
        Ref<VXGameCore::ProgressManager> progressManager, Ref<VXGameCore::BaseBank> baseBank,
        Ref<ISurveyManager> surveyManager = {});
    static void InitialiseGameSettingsZuvadiri(Ref<VXGameSettings::GameSettingsManager> manager);
    static void InitialiseZindleGameSettingsZuvadiri(
        Ref<VXZindle::ZindleGameSettingsManager> manager);
    /// By the notifications manager, as it starts.
    static void InitialisePushNotificationsZuvadiri(
        Ref<IPushNotificationManager> pushNotificationManager);
    static void InitialiseRatingZuvadiri(Ref<IRatingsManager> ratingsManager);

private:
    /// Access objects last as long as the process. They hold only `Ref`s, so one that outlives its
    /// managers answers as if they were missing.
    template <class Access, class... Managers>
    static void Fill(Ref<Access>& area, Managers&&... managers)
    {
        if (!area) {
            area = new Access(std::forward<Managers>(managers)...);
        }
    }

    Ref<AdsAccess> m_adsAccess;
    Ref<AnalyticsAccess> m_analyticsAccess;
    Ref<AttributionAccess> m_attributionAccess;
    Ref<AudioAccess> m_audioAccess;
    Ref<CoreAccess> m_coreAccess;
    Ref<FirebaseAccess> m_firebaseAccess;
    Ref<GameCoreAccess> m_gameCoreAccess;
    Ref<GameSettingsAccess> m_gameSettingsAccess;
    Ref<GDPRAccess> m_gdprAccess;
    Ref<HapticsAccess> m_hapticsAccess;
    Ref<ZindleGameSettingsAccess> m_zindleGameSettingsAccess;
    Ref<ZindleMarketAccess> m_zindleMarketAccess;
    Ref<LocalisationAccess> m_localisationAccess;
    Ref<PushNotificationsAccess> m_pushNotificationsAccess;
    Ref<RatingAccess> m_ratingAccess;
};

} // namespace VXCore
