/*
 * Models the settings of each service as a struct whose members all have a starting value, so a
 * section can be converted before anything is read into it. ToAdapter writes out the members named
 * in FIELDS and lays them over the adapter's fields of the same name, which means that a section's
 * defaults replace the adapter's wherever names match. The converters take plain references, while
 * the document holds many of these sections as optionals, so the caller has to decide first what
 * an absent one means. AddMappings is overridden where a document key differs from the member
 * name.
 */
#pragma once

#include "settings/adapters/ServiceAdapters.h"
#include "settings/documents/SettingsSection.h"

// The service sections of the settings document, and their converters to the adapters that the
// services read. A section's defaults are not those of its adapter.

namespace VXZindle {

// Both switches start off and go by their own names, so an unfilled section hands on false and not
// the adapter's default.
struct AudioSettings : SettingsSection<AudioSettings> {
    bool enableMusic = false;
    bool enableSFX = false;

    FIELDS(enableMusic, enableSFX);

    static VXGameSettings::AudioAdapter GetAudioAdapter(const AudioSettings& settings);
};

struct GDPR : SettingsSection<GDPR> {
    bool enabled = false;
    // Starts from the shared default list, because the member's value is what conversion passes
    // on. With an empty start, an unfilled section would pass on an empty list.
    std::vector<std::string> euCountries = VXGameSettings::DefaultConsentCountries();
    std::string privacyPolicyLink;
    std::string termsAndConditionsLink;

    FIELDS(enabled, euCountries, privacyPolicyLink, termsAndConditionsLink);

    static VXGameSettings::GDPRAdapter GetGDPRAdapter(const GDPR& settings);
};

struct HuqSettings : SettingsSection<HuqSettings> {
    std::vector<std::string> huqCountries;
    // Becomes enabled in the adapter.
    bool initialiseHuqSDK = false;

    FIELDS(huqCountries, initialiseHuqSDK);

    static VXGameSettings::HuqAdapter GetHuqAdapter(const HuqSettings& settings);
};

/// The analytics upload.
struct FirehoseSettings : SettingsSection<FirehoseSettings> {
    bool enabled = false;
    int countToSend = 0;
    std::string apiEndPoint;
    bool debugMode = false;

    FIELDS(enabled, countToSend, apiEndPoint, debugMode);

    static VXGameSettings::AnalyticsAdapter GetAnalyticsAdapter(const FirehoseSettings& settings);
};

// One event with its values. It also serves FacebookSettings through the alias further down, so a
// change to its fields alters both sections.
struct CustomEventSettings : SettingsSection<CustomEventSettings> {
    std::string eventName;
    bool enabled = false;
    std::vector<int> eventValues;

    FIELDS(eventName, enabled, eventValues);

    static std::vector<VXGameSettings::AppsFlyerCustomEventsAdapter> GetArray(
        const std::vector<CustomEventSettings>& events);
};

struct AppsFlyerAttributionSettings : SettingsSection<AppsFlyerAttributionSettings> {
    int systemDisableAfterHours = 0;
    int attributionWindow = 0;
    std::string conversionMethod;
    // This table and the one with strings are separate fields and both are passed on. The
    // converter does not choose between them by conversionMethod.
    std::vector<float> conversionTable;
    std::vector<std::string> conversionTableWithStrings;
    float averageRVAdRevenue = 0;
    float averageIntAdRevenue = 0;
    // Becomes sendConversionData in the adapter, as sendRevenueToAppsFlyer becomes
    // sendRevenueData.
    bool sendDataToAppsFlyer = false;
    std::vector<CustomEventSettings> customEventSettings;
    bool sendRevenueToAppsFlyer = false;
    int idleThresholdSeconds = 0;

    FIELDS(systemDisableAfterHours, attributionWindow, conversionMethod, conversionTable,
        conversionTableWithStrings, averageRVAdRevenue, averageIntAdRevenue, sendDataToAppsFlyer,
        customEventSettings, sendRevenueToAppsFlyer, idleThresholdSeconds);

    static VXGameSettings::AppsFlyerAdapter GetAppsFlyerAdapter(
        const AppsFlyerAttributionSettings& settings);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

using FacebookCustomEventSettings = CustomEventSettings;

struct FacebookSettings : SettingsSection<FacebookSettings> {
    // Goes by the key facebookCustomEventSettings in the server document, which AddMappings sets.
    std::vector<FacebookCustomEventSettings> customEvents;

    FIELDS(customEvents);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

// The three thresholds and the switch travel together into the adapter's forceConnectionPopup. The
// converter does not apply them: a threshold is handed on even if enabled is false.
struct ForceConnectionSettings : SettingsSection<ForceConnectionSettings> {
    int showAfterXBoots = 0;
    int showAfterXSessions = 0;
    int showAfterXGames = 0;
    bool enabled = false;

    FIELDS(showAfterXBoots, showAfterXSessions, showAfterXGames, enabled);

    static VXGameSettings::ConnectivityAdapter GetConnectivityAdapter(
        const ForceConnectionSettings& settings);
};

// Starts enabled, with only delayGDPRshow off. The other sections here that have an enabled member
// start with it off, so a default section of this type is active where theirs are not.
struct VXIDFASettings : SettingsSection<VXIDFASettings> {
    bool delayGDPRshow = false;
    bool enabled = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useVexmoorStyleOnSoft = true;
    bool showOnOldOS = true;

    FIELDS(delayGDPRshow, enabled, softForceAccept, showSoftMessage, useVexmoorStyleOnSoft,
        showOnOldOS);

    static VXGameSettings::IDFAAdapter GetIdfaAdapter(const VXIDFASettings& settings);
};

// The two store URLs are handed on by RatingsSettings::GetRatingAdapter. The two publishing
// members take no part in that.
struct Links : SettingsSection<Links> {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI;

    FIELDS(appstoreIOSURL, appstoreAndroidURL, publishingLink, publishingBannerURI);
};

struct PushNotificationInfo : SettingsSection<PushNotificationInfo> {
    // Held in 64 bits, so it can go past the 24.8 days or so at which a signed 32-bit count of
    // milliseconds ends.
    int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;
    std::string messageId;

    FIELDS(timeInMilliSeconds, title, message, messageId);

    static std::vector<VXGameSettings::PushNotificationsMessageAdapter> GetArray(
        const std::vector<PushNotificationInfo>& infos);
};

// Has no messages of its own. GetPushNotificationsAdapter joins it with the separate list of
// PushNotificationInfo.
struct PushNotificationSettings : SettingsSection<PushNotificationSettings> {
    bool registerForNotifications = false;
    int bootsRequired = 0;
    int sessionsRequired = 0;
    int playsRequired = 0;

    FIELDS(registerForNotifications, bootsRequired, sessionsRequired, playsRequired);

    static VXGameSettings::PushNotificationsAdapter GetPushNotificationsAdapter(
        const PushNotificationSettings& settings, const std::vector<PushNotificationInfo>& infos);
};

struct CrossPromotionSettings : SettingsSection<CrossPromotionSettings> {
    int64_t maxAdDownloadTime = 0;
    // Goes by the key imageBackupDisplayTime in the server document.
    int64_t ambientImageBackupDisplayTime = 0;
    int64_t videoCacheExpireTime = 0;

    FIELDS(maxAdDownloadTime, ambientImageBackupDisplayTime, videoCacheExpireTime);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

struct GameCoreSettings : SettingsSection<GameCoreSettings> {
    // Starts at 1000, so a section that leaves it unset passes on 1000 and not zero.
    int64_t timeoutOnSubsequentBoots = 1000;
    bool enableBankAnalytics = false;

    FIELDS(timeoutOnSubsequentBoots, enableBankAnalytics);

    static VXGameSettings::GameCoreAdapter GetGameCoreAdapter(const GameCoreSettings& settings);
};

// Has two pairs of thresholds, first and loop, each with one count of boots and one of games. They
// are copied as they stand, and the converter neither compares nor combines them.
struct SurveyGameSettings : SettingsSection<SurveyGameSettings> {
    bool enabled = false;
    std::string surveyUrl;
    int timesToShowSurvey = 0;
    int firstShowAfterXBoots = 0;
    int firstShowAfterXGames = 0;
    int loopShowAfterXBoots = 0;
    int loopShowAfterXGames = 0;

    FIELDS(enabled, surveyUrl, timesToShowSurvey, firstShowAfterXBoots, firstShowAfterXGames,
        loopShowAfterXBoots, loopShowAfterXGames);

    static VXGameSettings::SurveyAdapter GetSurveyAdapter(const SurveyGameSettings& settings);
};

// Both values start at 10, so a default section is not the same as a zeroed one.
struct MutationHistorySettings : SettingsSection<MutationHistorySettings> {
    int defaultTimeOut = 10;
    int defaultPositiveMutationsCount = 10;

    FIELDS(defaultTimeOut, defaultPositiveMutationsCount);
};

// Off by default, yet its thresholds start at 4 and 2, so setting enabled alone gives a section
// with non-zero thresholds.
struct RatingsSettings : SettingsSection<RatingsSettings> {
    bool enabled = false;
    bool native = false;
    int ratingReviewThreshold = 4;
    int showAfterXGames = 2;

    FIELDS(enabled, native, ratingReviewThreshold, showAfterXGames);

    // Needs the links as well, because the adapter carries store URLs that this section does not
    // have.
    static VXGameSettings::RatingAdapter GetRatingAdapter(
        const RatingsSettings& settings, const Links& links);
};

struct WebImageSettings : SettingsSection<WebImageSettings> {
    int64_t imageCacheTimeout = 0;

    FIELDS(imageCacheTimeout);
};

// Three members lose their prefix in the adapter. For example, an xPromoNoFillCooldown of 30000
// arrives as a noFillCooldown of 30000.
struct XPromoSettings : SettingsSection<XPromoSettings> {
    std::string privacyURL;
    int testingAdsResetTime = 0;
    int systemMemorySize = 0;
    std::string systemVersion;
    std::string appstoreWebsiteUserAgent;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;
    bool enableLowEndDeviceSupportTest = false;
    float testingAdProbabilityMargin = 0;
    float testingAdExclusiveProbability = 0;
    bool useAdExclusiveFlag = false;
    int64_t xPromoNoFillCooldown = 0;
    int64_t xPromoPredictRequestTimer = 0;

    FIELDS(privacyURL, testingAdsResetTime, systemMemorySize, systemVersion,
        appstoreWebsiteUserAgent, interstitialNoFillAllowed, rewardNoFillAllowed, onlyNoFillMode,
        simulationMode, enableXPromo, enableLowEndDeviceSupportTest, testingAdProbabilityMargin,
        testingAdExclusiveProbability, useAdExclusiveFlag, xPromoNoFillCooldown,
        xPromoPredictRequestTimer);

    static VXGameSettings::XPromoAdapter GetAdapter(const XPromoSettings& settings);
};

} // namespace VXZindle
