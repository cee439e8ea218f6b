/*
 * Models the sections behind three mediation adapters, with FIELDS giving the names that
 * conversion goes by. The waterfall data nests in levels: WaterfallDataSettings has one AdTypes
 * for each platform, and each AdTypes has one list of Waterfall for each ad format. The other two
 * adapters are made from AdSettingsMirrane and AdSettingsIronSource, whose converters take an
 * optional and handle its absence themselves.
 */
#pragma once

#include "settings/adapters/MediationAdapters.h"
#include "settings/documents/SettingsSection.h"

// The mediation sections of the settings document. A converter that is given none answers the
// adapter's own defaults.

namespace VXZindle {

/// One ad unit of a waterfall.
struct Waterfall : SettingsSection<Waterfall> {
    // Goes by the key ad_unit in the server document, which AddMappings sets.
    std::string adUnit;
    bool enable = false;

    FIELDS(adUnit, enable);

protected:
    void AddMappings(VXServer::ServerObjectMappings& keys) override;
};

struct AdTypes : SettingsSection<AdTypes> {
    std::vector<Waterfall> interstitial;
    std::vector<Waterfall> reward;
    std::vector<Waterfall> banner;

    FIELDS(interstitial, reward, banner);

    // Converts the list of one format, turning enable into enabled. A full WaterfallDataSettings
    // takes six calls, three formats for each of two platforms.
    static std::vector<VXGameSettings::AdsMAXPlatformAdUnitAdapter> GetArray(
        const std::vector<Waterfall>& units);
};

// The platforms are converted by hand in AdSettings::GetMAXAdapter, and the two flags go by name.
struct WaterfallDataSettings : SettingsSection<WaterfallDataSettings> {
    AdTypes ios;
    AdTypes android;
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;

    FIELDS(ios, android, enableMultipleWaterfalls, enableWaterfallsShuffle);
};

struct AdSettingsMirrane : SettingsSection<AdSettingsMirrane> {
    std::string appIdAndroid;
    std::string appIdiOS;
    int bannerRefreshTimeInMS = 0;
    int retryBannerAdsRequestTimeAfterLostBid = 0; ///< Milliseconds.

    FIELDS(appIdAndroid, appIdiOS, bannerRefreshTimeInMS, retryBannerAdsRequestTimeAfterLostBid);

    // A section that is present but unset gives its own zeros and empty strings, not the adapter's
    // defaults that an absent one gives.
    static VXGameSettings::AdsMediatorMirraneAdapter GetAdsMediatorMirraneAdapter(
        const std::optional<AdSettingsMirrane>& settings);
};

struct AdIds : SettingsSection<AdIds> {
    std::string appKey;
    std::string interstitialKey;
    std::string rewardKey;
    std::string bannerKey;

    FIELDS(appKey, interstitialKey, rewardKey, bannerKey);
};

// The adapter calls these members iOS and android. Each AdIds moves across whole under its new
// name.
struct AmazonSettings : SettingsSection<AmazonSettings> {
    AdIds appIos;
    AdIds appAndroid;

    FIELDS(appIos, appAndroid);
};

struct AdSettingsIronSource : SettingsSection<AdSettingsIronSource> {
    std::string appKeyIos;
    std::string appKeyAndroid;
    std::string appKeyChina;
    AmazonSettings amazonSettings;

    FIELDS(appKeyIos, appKeyAndroid, appKeyChina, amazonSettings);

    static VXGameSettings::AdsMediatorIronsourceAdapter GetIronsourceAdapter(
        const std::optional<AdSettingsIronSource>& settings);
};

} // namespace VXZindle
