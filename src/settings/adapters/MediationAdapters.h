#pragma once

#include "engine/assets/Fields.h"

namespace VXGameSettings {

struct AdsMAXPlatformAdUnitAdapter {
    std::string adUnit;
    bool enabled = false;

    FIELDS(adUnit, enabled);
};

/// The ad units of one platform, in the order in which they are tried.
struct AdsMAXWaterfallPlatformAdapter {
    std::vector<AdsMAXPlatformAdUnitAdapter> interstitial;
    std::vector<AdsMAXPlatformAdUnitAdapter> reward;
    std::vector<AdsMAXPlatformAdUnitAdapter> banner;

    FIELDS(interstitial, reward, banner);
};

struct AdsMAXWaterfallDataAdapter {
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;
    AdsMAXWaterfallPlatformAdapter iosPlatform;
    AdsMAXWaterfallPlatformAdapter androidPlatform;

    FIELDS(enableMultipleWaterfalls, enableWaterfallsShuffle, iosPlatform, androidPlatform);
};

struct AdsMediatorMAXAdapter {
    AdsMAXWaterfallDataAdapter waterfallData;

    FIELDS(waterfallData);
};

struct AdsIronsourceAPSPlatformAdapter {
    std::string appKey;
    std::string interstitialKey;
    std::string rewardKey;
    std::string bannerKey;

    FIELDS(appKey, interstitialKey, rewardKey, bannerKey);
};

struct AdsIronsourceAPSSettingsAdapter {
    AdsIronsourceAPSPlatformAdapter iOS;
    AdsIronsourceAPSPlatformAdapter android;

    FIELDS(iOS, android);
};

struct AdsMediatorIronsourceAdapter {
    AdsIronsourceAPSSettingsAdapter aps;
    std::string appKeyIos;
    std::string appKeyAndroid;
    std::string appKeyChina;

    FIELDS(aps, appKeyIos, appKeyAndroid, appKeyChina);
};

struct AdsMediatorMirraneAdapter {
    std::string appIdAndroid;
    std::string appIdIOS;
    int64_t bannerRefreshTimeInMs = 0;
    int64_t retryBannerAdsRequestTimeAfterLostBidInMs = 0;

    FIELDS(
        appIdAndroid, appIdIOS, bannerRefreshTimeInMs, retryBannerAdsRequestTimeAfterLostBidInMs);
};

} // namespace VXGameSettings
