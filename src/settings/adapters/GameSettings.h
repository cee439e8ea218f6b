#pragma once

#include "settings/adapters/AdsAdapter.h"
#include "settings/adapters/MediationAdapters.h"
#include "settings/adapters/ServiceAdapters.h"

namespace VXGameSettings {

/// The settings of the services, one section for each. A value in force is the default written
/// here, overridden by the asset "FirebaseConfigs/CoreSettings", overridden by the remote value of
/// that name; all three spell it as its field is spelt.
struct GameSettings {
    AdsAdapter ads;
    AdsMediatorIronsourceAdapter adSettingsIronsource;
    AdsMediatorMAXAdapter adsMediatorMAX;
    AdsMediatorMirraneAdapter adsMediatorMirrane;
    AudioAdapter audio;
    AnalyticsAdapter analytics;
    AppsFlyerAdapter appsFlyer;
    ConnectivityAdapter connectivity;
    GameCoreAdapter gameCore;
    LinksAdapter links;
    UserConsentFormsAdapter userConsentForms;
    PushNotificationsAdapter pushNotifications;
    RatingAdapter rating;
    SurveyAdapter survey;
    HuqAdapter huq;
    XPromoAdapter xPromo;
    FacebookSettingsAdapter facebookSettings;

    const FacebookSettings& Facebook() const { return facebookSettings; }

    FIELDS(ads, adSettingsIronsource, adsMediatorMAX, adsMediatorMirrane, audio, analytics,
        appsFlyer, connectivity, gameCore, links, userConsentForms, pushNotifications, rating,
        survey, huq, xPromo, facebookSettings);
};

} // namespace VXGameSettings
