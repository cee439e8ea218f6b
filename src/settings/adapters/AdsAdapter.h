#pragma once

#include "engine/assets/Fields.h"

// All times are in milliseconds.

namespace VXGameSettings {

/// One placement of interstitials.
struct AdsInterstitialLocation {
    std::string location {};
    bool canShow = false;
    int64_t cooldown = 0;
    float probability = 0; ///< Of a second interstitial, when the double system is on.
    bool enableAdBreakPopup = false;
    std::vector<float> impressionsThreshold {};
    std::vector<float> noFillImpressionsThreshold {};

    FIELDS(location, canShow, cooldown, probability, enableAdBreakPopup, impressionsThreshold,
        noFillImpressionsThreshold);
};
using AdsInterstitialLocationsAdapter = AdsInterstitialLocation;

struct AdsInterstitialSplashSettings {
    int startShowingAfterBoots = 0;
    int showEveryXBoots = 0;

    FIELDS(startShowingAfterBoots, showEveryXBoots);
};
using AdsInterstitialSplashSettingsAdapter = AdsInterstitialSplashSettings;

struct AdsInterstitial {
    int startDelay = 60000; ///< Since the app started.
    int globalCooldown = 40000;
    int startDelayFirst = 60000; ///< In place of `startDelay` on the first boot.
    std::vector<AdsInterstitialLocationsAdapter> locations { { .location = "TestLocation",
        .impressionsThreshold = { 0.7f } } };
    AdsInterstitialSplashSettingsAdapter splashSettings;
    bool enableDoubleIntSystem = false;

    FIELDS(startDelay, globalCooldown, startDelayFirst, locations, splashSettings,
        enableDoubleIntSystem);
};
using AdsInterstitialAdapter = AdsInterstitial;

/// The cover over the screen while a rewarded video starts.
struct AdsRewardAdBlockerSettings {
    bool enabled = true;
    int64_t duration = 3000;
    int64_t overtimeToKill = 0;
    int64_t retryInterval = 500;

    FIELDS(enabled, duration, overtimeToKill, retryInterval);
};
using AdsRewardAdBlockerSettingsAdapter = AdsRewardAdBlockerSettings;

struct AdsRewardAds {
    int interstitialCoolDown = 30000; ///< From a rewarded video to the next interstitial.
    AdsRewardAdBlockerSettingsAdapter rewardAdBlockerSettings;

    const AdsRewardAdBlockerSettings& BlockerSettings() const { return rewardAdBlockerSettings; }

    FIELDS(interstitialCoolDown, rewardAdBlockerSettings);
};
using AdsRewardAdsAdapter = AdsRewardAds;

/// The pop-up before an interstitial.
struct AdsBreakPopup {
    int minRewardAmountInt = 5;
    int minRewardAmountRV = 10;
    int backgroundTransparency = 100;
    float rewardPercentageInt = 10;
    float rewardPercentageRV = 20;
    bool enableRVOption = false;
    bool noRewardOffered = false;
    int64_t autoplayIntAfterMs = 1750;
    int64_t delayUntilNoThanksMs = 3000;
    bool enableCollectButton = false;
    std::string backgroundColorHexCode = "#89CFF0";

    FIELDS(minRewardAmountInt, minRewardAmountRV, backgroundTransparency, rewardPercentageInt,
        rewardPercentageRV, enableRVOption, noRewardOffered, autoplayIntAfterMs,
        delayUntilNoThanksMs, enableCollectButton, backgroundColorHexCode);
};
using AdsBreakPopupAdapter = AdsBreakPopup;

/// The names of the providers of each format, in the order in which they are tried.
struct AdsPlacementProviderWaterfall {
    std::vector<std::string> interstitial;
    std::vector<std::string> playable;
    std::vector<std::string> reward;
    std::vector<std::string> banner;
    std::vector<std::string> native;

    FIELDS(interstitial, playable, reward, banner, native);
};
using AdsPlacementProviderWaterfallAdapter = AdsPlacementProviderWaterfall;

struct AdsScoreCoeficient {
    std::string metric;
    float weight = 0;
    float relativeWeight = 0;
    int64_t timeInterval = 0;

    FIELDS(metric, weight, relativeWeight, timeInterval);
};
using AdsScoreCoeficientAdapter = AdsScoreCoeficient;

/// Paces interstitials when the metric-adaptive system is on.
struct AdsPlayerAdScore {
    int64_t maxAdTimeCompensationMs = 90000;
    float noFillThresholdScaleFactor = 1;
    std::vector<AdsScoreCoeficientAdapter> coefficients;

    FIELDS(maxAdTimeCompensationMs, noFillThresholdScaleFactor, coefficients);
};
using AdsPlayerAdScoreAdapter = AdsPlayerAdScore;

struct Ads {
    AdsInterstitialAdapter interstitial;
    AdsRewardAdsAdapter rewardAds;
    AdsBreakPopupAdapter adsBreakPopup;
    AdsPlacementProviderWaterfallAdapter placementProviderWaterfall;
    AdsPlayerAdScoreAdapter playerAdScore;
    bool enableMetricAdaptiveAdSystem = false;
    int64_t mediatorJsonMaxCount = 4000;
    /// The longest wait before a banner that failed to load is tried again.
    int64_t maxBannerReloadTime = 300000;

    const AdsInterstitial& Interstitials() const { return interstitial; }
    const AdsBreakPopup& BreakPopup() const { return adsBreakPopup; }

    FIELDS(interstitial, rewardAds, adsBreakPopup, placementProviderWaterfall, playerAdScore,
        enableMetricAdaptiveAdSystem, mediatorJsonMaxCount, maxBannerReloadTime);
};
using AdsAdapter = Ads;

} // namespace VXGameSettings
