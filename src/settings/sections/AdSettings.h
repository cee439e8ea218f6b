/*
 * Models the ads part of the settings document as plain structs. AdSettings is the root and holds
 * the others, except for AdPlacementProviderWaterfall, which is passed in beside it. FIELDS names
 * the members, and the converters match adapter fields by those names, so renaming a member breaks
 * its match unless the converter gets a rename pair. Times are held in 64 bits here, and some are
 * narrowed to 32 on conversion.
 */
#pragma once

#include "settings/adapters/AdsAdapter.h"
#include "settings/sections/MediationSettings.h"

// The ads sections of the settings document, and their converters to the adapters that the ad
// systems read. All times are in milliseconds.

namespace VXZindle {

// Converted by name without a rename. Its cooldown does not pass through the 32-bit check that the
// global cool-down in AdSettings goes through.
struct InterstitialLocation : SettingsSection<InterstitialLocation> {
    std::string location;
    bool canShow = false;
    int64_t cooldown = 0;
    float probability = 0;
    bool enableAdBreakPopup = false;
    std::vector<float> impressionsThreshold;
    std::vector<float> noFillImpressionsThreshold;

    FIELDS(location, canShow, cooldown, probability, enableAdBreakPopup, impressionsThreshold,
        noFillImpressionsThreshold);

    // Gives one adapter for each location, in the order of the list. An empty list gives an empty
    // list.
    static std::vector<VXGameSettings::AdsInterstitialLocationsAdapter> GetArray(
        const std::vector<InterstitialLocation>& locations);
};

struct Coefficient : SettingsSection<Coefficient> {
    std::string metric;
    float weight = 0;
    float relativeWeight = 0;
    // Goes to the adapter as timeInterval, still in milliseconds.
    int64_t timeIntervalMs = 0;

    FIELDS(metric, weight, relativeWeight, timeIntervalMs);

    static std::vector<VXGameSettings::AdsScoreCoeficientAdapter> GetArray(
        const std::vector<Coefficient>& coefficients);
};

// The coefficients are converted apart from the other two fields, because their interval changes
// its name on the way.
struct PlayerAdScore : SettingsSection<PlayerAdScore> {
    int64_t maxAdTimeCompensationMs = 0;
    float noFillThresholdScaleFactor = 0;
    std::vector<Coefficient> coefficients;

    FIELDS(maxAdTimeCompensationMs, noFillThresholdScaleFactor, coefficients);
};

// Handed on inside the adapter's rewardAds, next to the narrowed interstitial cool-down, and not
// at the top level as it is here.
struct RewardAdBlockerSettings : SettingsSection<RewardAdBlockerSettings> {
    bool enabled = false;
    int64_t duration = 0;
    int64_t overtimeToKill = 0;
    int64_t retryInterval = 0;

    FIELDS(enabled, duration, overtimeToKill, retryInterval);
};

// Both values count boots, not time. The section ends up as splashSettings within the adapter's
// interstitial part.
struct SplashInterstitialSettings : SettingsSection<SplashInterstitialSettings> {
    int startShowingAfterBoots = 0;
    int showEveryXBoots = 0;

    FIELDS(startShowingAfterBoots, showEveryXBoots);
};

// Reaches the adapter as adsBreakPopup. That rename moves the section as a whole, so its own
// members keep their names.
struct AdBreakPopupSettings : SettingsSection<AdBreakPopupSettings> {
    int minRewardAmountInt = 0;
    int minRewardAmountRV = 0;
    int backgroundTransparency = 0;
    float rewardPercentageInt = 0;
    float rewardPercentageRV = 0;
    bool enableRVOption = false;
    bool noRewardOffered = false;
    int64_t autoplayIntAfterMs = 0;
    int64_t delayUntilNoThanksMs = 0;
    bool enableCollectButton = false;
    std::string backgroundColorHexCode;

    FIELDS(minRewardAmountInt, minRewardAmountRV, backgroundTransparency, rewardPercentageInt,
        rewardPercentageRV, enableRVOption, noRewardOffered, autoplayIntAfterMs,
        delayUntilNoThanksMs, enableCollectButton, backgroundColorHexCode);
};

// A section of its own in the document and no part of AdSettings, so a caller of GetAdsAdapter has
// to supply both.
struct AdPlacementProviderWaterfall : SettingsSection<AdPlacementProviderWaterfall> {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;
    std::vector<std::string> native;

    FIELDS(interstitial, playable, reward, banner, native);
};

struct AdSettings : SettingsSection<AdSettings> {
    std::vector<InterstitialLocation> interstitialLocationSettings;
    PlayerAdScore playerAdScore;
    RewardAdBlockerSettings rewardAdBlockerSettings;
    // Optional, so that having no waterfall data can be told from having empty lists.
    // GetMAXAdapter answers a default adapter for none.
    std::optional<WaterfallDataSettings> waterfallDataSettings;
    SplashInterstitialSettings splashInterstitialSettings;
    AdBreakPopupSettings adBreakPopupSettings;
    bool enableDoubleIntSystem = false;
    bool enableMetricAdaptiveAdSystem = false;
    bool rectangularBannersEnabled = false;
    // The one switch of this struct that starts on.
    bool regularBannersEnabled = true;
    bool useMainWaterfallOnly = false;
    int64_t bannerCountUpTime = 0;
    // This value and the next three are the ones that GetAdsAdapter narrows to 32 bits, so each of
    // them can make it throw.
    int64_t firstTimeInterstitialStartDelay = 0;
    int64_t interstitialGlobalCoolDown = 0;
    int64_t interstitialStartDelay = 0;
    int64_t rewardAdInterstitialCooldown = 0;
    int64_t interstitialNoFillCooldownTimeMs = 0;
    int64_t mediatorJsonMaxCount = 0;

    FIELDS(interstitialLocationSettings, playerAdScore, rewardAdBlockerSettings,
        waterfallDataSettings, splashInterstitialSettings, adBreakPopupSettings,
        enableDoubleIntSystem, enableMetricAdaptiveAdSystem, rectangularBannersEnabled,
        regularBannersEnabled, useMainWaterfallOnly, bannerCountUpTime,
        firstTimeInterstitialStartDelay, interstitialGlobalCoolDown, interstitialStartDelay,
        rewardAdInterstitialCooldown, interstitialNoFillCooldownTimeMs, mediatorJsonMaxCount);

    /// Throws `std::overflow_error` for a delay or a cool-down that does not fit in 32 bits.
    static VXGameSettings::AdsAdapter GetAdsAdapter(
        const AdSettings& adSettings, const AdPlacementProviderWaterfall& placementProvider);
    // Takes the optional itself, so the caller need not test it first.
    static VXGameSettings::AdsMediatorMAXAdapter GetMAXAdapter(
        const std::optional<WaterfallDataSettings>& waterfallDataSettings);
};

} // namespace VXZindle
