/*
 * Checks how a server's JSON response becomes a settings document, and how sections of it are
 * turned into adapters, such as those for ads and push notifications. Each test parses a literal
 * response with `Parsed`. `ExpectFields` writes a result back to JSON, and `ExpectWithin` compares
 * it with text that names just the members of interest, so defaults can be checked beside values
 * that were sent.
 */
#include "settings/sections/SettingsDocument.h"

#include <gmock/gmock.h>

using namespace VXZindle;

namespace {

ZindleGameSettings Parsed(std::string_view response)
{
    ZindleGameSettings document;
    document.ParseResponse(Json::Parse(response), true);
    return document;
}

/// Expects every member of `expected`, at any depth, to be in `actual`.
void ExpectWithin(const Json& actual, const Json& expected)
{
    // A list counts as a leaf: its whole text must match, so `[{ "a": 1 }]` does not pass for a
    // list whose element also has a `b`. Expected lists therefore spell out defaults such as
    // `"weight": 0.0`.
    if (!expected.IsObject()) {
        EXPECT_EQ(actual.Dump(), expected.Dump());
    }
    // Only the expected names are walked, so extra members of `actual` pass and an expected `{}`
    // checks nothing. The traces stack up with the recursion and give the path to a mismatch.
    for (const auto& [name, value] : expected.Members()) {
        SCOPED_TRACE(name);
        ExpectWithin(actual[name], value);
    }
}

template <class Record>
void ExpectFields(const Record& record, std::string_view expected)
{
    ExpectWithin(WriteFields(record), Json::Parse(expected));
}

TEST(SettingsDocument, ReadsServerKeysAndNotFieldNames)
{
    // `testString` and `crossPromotionSettings` are field names used as keys, and their values
    // must be dropped. The key `crossPromotionGlobalSettings` is what fills the
    // `crossPromotionSettings` field, so the 2 arrives there as `ambientImageBackupDisplayTime`
    // and the 1 is lost.
    ZindleGameSettings document = Parsed(R"({
        "testString": "ignored",
        "crossPromotionSettings": { "maxAdDownloadTime": 1 },
        "crossPromotionGlobalSettings": { "imageBackupDisplayTime": 2 },
        "facebookSettings": { "facebookCustomEventSettings": [{ "eventName": "e" }] },
        "brassholtSettings": {
            "arcadeIdleCustomerSettings": { "timeBetweenShoppingCustomers": [3, 4] }
        }
    })");
    ExpectFields(document, R"({
        "testString": "", "abGroup": "default", "links": null,
        "crossPromotionSettings": { "maxAdDownloadTime": 0, "ambientImageBackupDisplayTime": 2 },
        "brassholtSettings": {
            "arcadeIdleCustomerSettings": { "timeBetweenShoppingCustomers": [3, 4] }
        }
    })");
    EXPECT_EQ(document.facebookSettings->customEvents.at(0).eventName, "e");
    // Pins the document at 33 mapped keys, so adding or dropping one has to be matched here.
    EXPECT_EQ(VXServer::ServerObjectMappings::GetKeys(typeid(document)).size(), 5u + 28u);
}

TEST(SettingsDocument, OfAnotherGameIsNeverNewer)
{
    const ZindleGameSettings cached;
    // The first two responses differ only in `gameID`, so the id decides between them. The last
    // has the right id but no `updated_on`, and does not beat even a default document.
    EXPECT_FALSE(Parsed(R"({ "updated_on": 1, "gameID": "other" })").IsNewer(&cached));
    EXPECT_TRUE(Parsed(R"({ "updated_on": 1, "gameID": "kestrove" })").IsNewer(&cached));
    EXPECT_FALSE(Parsed(R"({ "gameID": "kestrove" })").IsNewer(&cached));
}

TEST(SettingsDocument, ConvertsToTheAdsAdapter)
{
    // Each number from 1 to 9 is used once, so a value that lands in the wrong field shows up.
    ZindleGameSettings document = Parsed(R"({
        "adPlacementProviderWaterfall": { "reward": ["MAX"] },
        "adSettings": {
            "interstitialStartDelay": 1, "firstTimeInterstitialStartDelay": 2,
            "interstitialGlobalCoolDown": 3, "rewardAdInterstitialCooldown": 4,
            "mediatorJsonMaxCount": 5,
            "splashInterstitialSettings": { "showEveryXBoots": 6 },
            "rewardAdBlockerSettings": { "duration": 7 },
            "adBreakPopupSettings": { "minRewardAmountRV": 8 },
            "playerAdScore": { "coefficients": [{ "metric": "m", "timeIntervalMs": 9 }] }
        }
    })");
    AdSettings& settings = *document.adSettings;
    ExpectFields(AdSettings::GetAdsAdapter(settings, *document.adPlacementProviderWaterfall), R"({
        "interstitial": {
            "startDelay": 1, "startDelayFirst": 2, "globalCooldown": 3, "locations": [],
            "splashSettings": { "showEveryXBoots": 6 }
        },
        "rewardAds": {
            "interstitialCoolDown": 4,
            "rewardAdBlockerSettings": { "duration": 7, "enabled": false }
        },
        "mediatorJsonMaxCount": 5,
        "adsBreakPopup": { "minRewardAmountRV": 8, "backgroundColorHexCode": "" },
        "placementProviderWaterfall": { "reward": ["MAX"] },
        "playerAdScore": {
            "maxAdTimeCompensationMs": 0,
            "coefficients": [
                { "metric": "m", "weight": 0.0, "relativeWeight": 0.0, "timeInterval": 9 }
            ]
        }
    })");

    // This is above 2,147,483,647, the largest signed 32-bit value. The conversion has to throw
    // and not pass on a wrapped cooldown.
    settings.interstitialGlobalCoolDown = 3'000'000'000;
    EXPECT_THROW(AdSettings::GetAdsAdapter(settings, {}), std::overflow_error);
}

TEST(SettingsDocument, ConvertersCarryTheFieldsThatChangeName)
{
    // As the first test shows, `links` stays null when a response lacks it, so it has to be sent
    // before `*document.links` is read.
    const ZindleGameSettings document = Parsed(R"({
        "adSettings": {
            "waterfallDataSettings": { "android": { "reward": [{ "ad_unit": "a", "enable": true }] } }
        },
        "adSettingsIronSource": {
            "amazonSettings": { "appIos": { "appKey": "i" }, "appAndroid": { "appKey": "a" } }
        },
        "huqSettings": { "initialiseHuqSDK": true },
        "appsFlyerAttributionSettings": {
            "sendDataToAppsFlyer": true, "sendRevenueToAppsFlyer": true,
            "customEventsSettings": [{ "eventName": "e", "eventValues": [1] }]
        },
        "pushNotificationInfos": [{ "timeInMilliSeconds": 5 }],
        "xPromoSettings": {
            "enableXPromo": true, "xPromoNoFillCooldown": 1, "xPromoPredictRequestTimer": 2
        },
        "links": { "appstoreIOSURL": "store" }
    })");
    ExpectFields(AdSettings::GetMAXAdapter(document.adSettings->waterfallDataSettings),
        R"({ "waterfallData": {
        "androidPlatform": { "reward": [{ "adUnit": "a", "enabled": true }] },
        "iosPlatform": { "reward": [] }
    } })");
    ExpectFields(AdSettingsIronSource::GetIronsourceAdapter(document.adSettingsIronSource),
        R"({ "aps": { "iOS": { "appKey": "i" }, "android": { "appKey": "a" } } })");
    ExpectFields(
        AppsFlyerAttributionSettings::GetAppsFlyerAdapter(*document.appsFlyerAttributionSettings),
        R"({
        "sendConversionData": true, "sendRevenueData": true, "attributionWindow": 0,
        "customEvents": [{ "eventName": "e", "enabled": false, "eventValues": [1] }]
    })");
    ExpectFields(XPromoSettings::GetAdapter(*document.xPromoSettings),
        R"({ "enable": true, "noFillCooldown": 1, "predictRequestTimer": 2 })");
    // The threshold of 4 is not in the response, so it is a default, while the store link comes
    // from `links`: the adapter joins two sections.
    ExpectFields(RatingsSettings::GetRatingAdapter(document.ratingsSettings, *document.links),
        R"({ "ratingReviewThreshold": 4, "appstoreIOSURL": "store" })");
    EXPECT_TRUE(HuqSettings::GetHuqAdapter(*document.huqSettings).enabled);
    const auto notifications =
        PushNotificationSettings::GetPushNotificationsAdapter({}, document.pushNotificationInfos);
    EXPECT_EQ(notifications.messages.at(0).timeMS, 5);
}

} // namespace
