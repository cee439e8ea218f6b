/*
 * Declares the plain settings records for ad mediation, nested so that one outer record per
 * mediator contains the records of its platforms. Apart from one accessor there is no logic: each
 * struct passes its members to `FIELDS`. The `Adapter` aliases name the same types as the structs,
 * so a value goes from one spelling to the other without conversion.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace VXGameSettings {

struct AdsMAXPlatformAdUnit {
    std::string adUnit;
    // Starts false, so an entry that gives only its `adUnit` stays disabled.
    bool enabled = false;

    // A new member has to be named here as well as declared, since the macro sees just the names
    // it is given.
    FIELDS(adUnit, enabled);
};
using AdsMAXPlatformAdUnitAdapter = AdsMAXPlatformAdUnit;

/// The ad units of one platform, in the order in which they are tried.
struct AdsMAXWaterfallPlatform {
    std::vector<AdsMAXPlatformAdUnitAdapter> interstitial;
    std::vector<AdsMAXPlatformAdUnitAdapter> reward;
    std::vector<AdsMAXPlatformAdUnitAdapter> banner;

    FIELDS(interstitial, reward, banner);
};
using AdsMAXWaterfallPlatformAdapter = AdsMAXWaterfallPlatform;

struct AdsMAXWaterfallData {
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;
    AdsMAXWaterfallPlatformAdapter iosPlatform;
    AdsMAXWaterfallPlatformAdapter androidPlatform;

    // Refers into this object, so the result must not outlive it.
    const AdsMAXWaterfallPlatform& Android() const { return androidPlatform; }

    FIELDS(enableMultipleWaterfalls, enableWaterfallsShuffle, iosPlatform, androidPlatform);
};
using AdsMAXWaterfallDataAdapter = AdsMAXWaterfallData;

struct AdsMediatorMAX {
    AdsMAXWaterfallDataAdapter waterfallData;

    FIELDS(waterfallData);
};
using AdsMediatorMAXAdapter = AdsMediatorMAX;

struct AdsIronsourceAPSPlatform {
    std::string appKey;
    std::string interstitialKey;
    std::string rewardKey;
    std::string bannerKey;

    FIELDS(appKey, interstitialKey, rewardKey, bannerKey);
};
using AdsIronsourceAPSPlatformAdapter = AdsIronsourceAPSPlatform;

struct AdsIronsourceAPSSettings {
    AdsIronsourceAPSPlatformAdapter iOS;
    AdsIronsourceAPSPlatformAdapter android;

    FIELDS(iOS, android);
};
using AdsIronsourceAPSSettingsAdapter = AdsIronsourceAPSSettings;

// Spelled without the `s` that its alias has, so a search for one spelling misses the other.
struct AdMediatorIronsource {
    AdsIronsourceAPSSettingsAdapter aps;
    std::string appKeyIos;
    std::string appKeyAndroid;
    std::string appKeyChina;

    FIELDS(aps, appKeyIos, appKeyAndroid, appKeyChina);
};
using AdsMediatorIronsourceAdapter = AdMediatorIronsource;

struct AdsMediatorMirrane {
    std::string appIdAndroid;
    std::string appIdIOS;
    // In milliseconds: thirty seconds is 30000.
    int64_t bannerRefreshTimeInMs = 0;
    int64_t retryBannerAdsRequestTimeAfterLostBidInMs = 0;

    FIELDS(
        appIdAndroid, appIdIOS, bannerRefreshTimeInMs, retryBannerAdsRequestTimeAfterLostBidInMs);
};
using AdsMediatorMirraneAdapter = AdsMediatorMirrane;

} // namespace VXGameSettings
