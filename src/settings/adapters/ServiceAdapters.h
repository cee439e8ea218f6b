/*
 * Declares the settings records of the game's services: analytics, attribution, sound, pop-ups,
 * notifications, consent and cross-promotion. Each is plain data whose initialisers are the values
 * in force until settings replace them, so changing one changes the game wherever the settings are
 * silent. Larger records hold smaller ones by value, and copying an outer record therefore copies
 * the whole tree. The aliases add no types, which lets accessors return stored members by
 * reference under another name.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace VXGameSettings {

struct Analytics {
    int countToSend = 0; ///< Events gathered before an upload.
    /// Empty for the server of the services.
    std::string apiEndPoint;
    bool debugMode = false;

    FIELDS(countToSend, apiEndPoint, debugMode);
};
using AnalyticsAdapter = Analytics;

/// An event that is sent each time a measure passes one of `eventValues`.
struct CustomEventAdapter {
    std::string eventName;
    bool enabled = false;
    // Nothing here sorts the values or drops duplicates: 10, 5, 5 is held as given.
    std::vector<int> eventValues;

    FIELDS(eventName, enabled, eventValues);
};

using AppsFlyerCustomEventsAdapter = CustomEventAdapter;
using FacebookCustomEventsAdapter = CustomEventAdapter;
using AppsFlyerCustomEvents = CustomEventAdapter;
using FacebookCustomEventSettings = CustomEventAdapter;

struct AppsFlyer {
    std::vector<AppsFlyerCustomEventsAdapter> customEvents;
    // 250000 hours is more than 28 years, so by default the limit lies far beyond the life of an
    // installation.
    int systemDisableAfterHours = 250000;
    int attributionWindow = -1;
    std::string conversionMethod = "country";
    // This table and the one of strings below are separate lists, and nothing here makes their
    // lengths agree.
    std::vector<float> conversionTable;
    std::vector<std::string> conversionTableWithStrings;
    bool sendConversionData = false;
    bool sendRevenueData = false;
    int idleThresholdSeconds = 20;

    FIELDS(customEvents, systemDisableAfterHours, attributionWindow, conversionMethod,
        conversionTable, conversionTableWithStrings, sendConversionData, sendRevenueData,
        idleThresholdSeconds);
};
using AppsFlyerAdapter = AppsFlyer;

struct FacebookSettings {
    std::vector<FacebookCustomEventsAdapter> customEventsAdapter;

    // Compiles without a copy because both element names are aliases of `CustomEventAdapter`. If
    // they became distinct types, the two vectors would be unrelated and this return would fail to
    // compile.
    const std::vector<FacebookCustomEventSettings>& CustomEvents() const
    {
        return customEventsAdapter;
    }

    FIELDS(customEventsAdapter);
};
using FacebookSettingsAdapter = FacebookSettings;

struct Audio {
    // Both sound flags start true, unlike most feature switches here, so missing settings leave
    // the sound on.
    bool enableMusic = true;
    bool enableSFX = true;

    FIELDS(enableMusic, enableSFX);
};
using AudioAdapter = Audio;

/// The pop-up that asks for a connection before play.
struct ForceConnectionPopup {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 1;
    // Starts false although the counts above have defaults, so settings that give only counts
    // leave the pop-up disabled.
    bool enabled = false;

    FIELDS(showAfterXBoots, showAfterXSessions, showAfterXGames, enabled);
};
using ForceConnectionPopupAdapter = ForceConnectionPopup;

struct Connectivity {
    ForceConnectionPopupAdapter forceConnectionPopup;

    FIELDS(forceConnectionPopup);
};
using ConnectivityAdapter = Connectivity;

struct GameCore {
    // The default is one second.
    int64_t timeoutOnSubsequentBoots = 1000; ///< Milliseconds that loading waits for settings.
    bool enableBankAnalytics = false;

    FIELDS(timeoutOnSubsequentBoots, enableBankAnalytics);
};
using GameCoreAdapter = GameCore;

struct Links {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;

    FIELDS(appstoreIOSURL, appstoreAndroidURL, publishingLink, publishingBannerURI);
};
using LinksAdapter = Links;

struct Huq {
    bool enabled = false;
    // Starts with no entries, unlike `GDPR::euCountries`, which has a built-in list.
    std::vector<std::string> huqCountries;

    FIELDS(enabled, huqCountries);
};
using HuqAdapter = Huq;

struct PushNotificationsMessage {
    // An hour is 3600000. A 32-bit count of milliseconds would overflow after about 24 days, hence
    // the 64 bits.
    int64_t timeMS = 0;
    std::string title;
    std::string message;
    std::string messageId;

    FIELDS(timeMS, title, message, messageId);
};
using PushNotificationsMessageAdapter = PushNotificationsMessage;

struct PushNotifications {
    std::vector<PushNotificationsMessageAdapter> messages;
    // Starts true while the three counts below start at 0, so the defaults ask for registration
    // and set no minimum of boots, sessions or plays.
    bool registerForNotifications = true;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

    FIELDS(messages, registerForNotifications, bootsRequired, sessionsRequired, playsRequired);
};
using PushNotificationsAdapter = PushNotifications;

struct Rating {
    bool enabled = false;
    bool native = false; ///< Use the store's own review flow.
    int ratingReviewThreshold = 0;
    int showAfterXGames = 0;
    // Independent of the members with the same names in `Links`: filling one pair leaves the other
    // as it was.
    std::string appstoreAndroidURL;
    std::string appstoreIOSURL;

    FIELDS(enabled, native, ratingReviewThreshold, showAfterXGames, appstoreAndroidURL,
        appstoreIOSURL);
};
using RatingAdapter = Rating;

struct Survey {
    bool enabled = false;
    // Empty by default, so settings that enable the survey have to supply the address too.
    std::string surveyUrl;
    int timesToShowSurvey = 0;
    int firstShowAfterXBoots = 0;
    int firstShowAfterXGames = 0;
    int loopShowAfterXBoots = 0;
    int loopShowAfterXGames = 0;

    FIELDS(enabled, surveyUrl, timesToShowSurvey, firstShowAfterXBoots, firstShowAfterXGames,
        loopShowAfterXBoots, loopShowAfterXGames);
};
using SurveyAdapter = Survey;

/// Where players are asked for consent unless the settings say otherwise.
inline std::vector<std::string> DefaultConsentCountries()
{
    // Two-letter ISO 3166-1 codes, so Greece is GR and not EL. The list is the 27 members of the
    // EU plus GB and CH. Each call builds a new vector, which the caller may change freely.
    return { "GB", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
        "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH", "AT" };
}

struct GDPR {
    bool enabled = true;
    // Wider than its name, since the default includes GB and CH. The initialiser runs for each new
    // object, so a change to one list does not reach another.
    std::vector<std::string> euCountries = DefaultConsentCountries();
    std::string privacyPolicyLink = "https://www.vexmoor.example/privacy-policy";
    std::string termsAndConditionsLink = "https://www.vexmoor.example/eula-mobile";

    FIELDS(enabled, euCountries, privacyPolicyLink, termsAndConditionsLink);
};
using GDPRAdapter = GDPR;

/// The tracking-permission prompt, and the soft message before it.
struct IDFA {
    bool enabled = true;
    bool softForceAccept = false;
    bool showSoftMessage = false;
    bool useVexmoorStyleOnSoft = false;
    bool showOnOldOS = false;

    FIELDS(enabled, softForceAccept, showSoftMessage, useVexmoorStyleOnSoft, showOnOldOS);
};
using IDFAAdapter = IDFA;

struct UserConsentForms {
    GDPRAdapter gdpr;
    IDFAAdapter idfa;

    // The return type needs its namespace: inside this struct the plain name `GDPR` means this
    // method, which hides the struct. The same holds for `IDFA` below. Both references last only
    // as long as this object.
    const VXGameSettings::GDPR& GDPR() const { return gdpr; }
    const VXGameSettings::IDFA& IDFA() const { return idfa; }

    FIELDS(gdpr, idfa);
};
using UserConsentFormsAdapter = UserConsentForms;

/// Cross-promotion, and the tests that tell a low-end device.
struct XPromo {
    std::string privacyURL;
    int testingAdsResetTime = 0;
    int systemMemorySize = 0;
    // Text, because a version such as 14.2.1 is not a single number. Compare it part by part: as
    // plain strings, "9.0" sorts after "14.0".
    std::string systemVersion;
    std::string appstoreWebsiteUserAgent;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    // Like the other flags of this struct it starts false, so cross-promotion has to be enabled by
    // the settings.
    bool enable = false;
    bool enableLowEndDeviceSupportTest = false;
    float testingAdProbabilityMargin = 0;
    float testingAdExclusiveProbability = 0;
    bool useAdExclusiveFlag = false;
    int64_t noFillCooldown = 0;
    int64_t predictRequestTimer = 0;

    FIELDS(privacyURL, testingAdsResetTime, systemMemorySize, systemVersion,
        appstoreWebsiteUserAgent, interstitialNoFillAllowed, rewardNoFillAllowed, onlyNoFillMode,
        simulationMode, enable, enableLowEndDeviceSupportTest, testingAdProbabilityMargin,
        testingAdExclusiveProbability, useAdExclusiveFlag, noFillCooldown, predictRequestTimer);
};
using XPromoAdapter = XPromo;

} // namespace VXGameSettings
