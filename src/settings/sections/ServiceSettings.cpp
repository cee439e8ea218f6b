/*
 * Keeps two separate sets of renames. The AddMappings overrides pair a member with its key in the
 * server document, while the pairs given to ToAdapter match a member with an adapter field.
 * ToAdapter looks values up by member name, so a changed document key does not affect it. Most
 * converters are a single call; those for connectivity, push notifications and ratings also nest a
 * section or join two.
 */
#include "settings/sections/ServiceSettings.h"

#include "settings/sections/AdapterConversion.h"

using namespace VXGameSettings;

namespace VXZindle {

// The event list has three spellings: customEventSettings as a member, customEventsSettings in the
// document and customEvents in the adapter. The base call comes first, because ChangeKey alters a
// key and does not add one.
void AppsFlyerAttributionSettings::AddMappings(VXServer::ServerObjectMappings& keys)
{
    SettingsSection::AddMappings(keys);
    keys.ChangeKey("customEventSettings", "customEventsSettings");
}

void FacebookSettings::AddMappings(VXServer::ServerObjectMappings& keys)
{
    SettingsSection::AddMappings(keys);
    keys.ChangeKey("customEvents", "facebookCustomEventSettings");
}

void CrossPromotionSettings::AddMappings(VXServer::ServerObjectMappings& keys)
{
    SettingsSection::AddMappings(keys);
    keys.ChangeKey("ambientImageBackupDisplayTime", "imageBackupDisplayTime");
}

AudioAdapter AudioSettings::GetAudioAdapter(const AudioSettings& settings)
{
    return ToAdapter<AudioAdapter>(settings);
}

GDPRAdapter GDPR::GetGDPRAdapter(const GDPR& settings)
{
    return ToAdapter<GDPRAdapter>(settings);
}

// An initialiseHuqSDK of true arrives as an enabled of true.
HuqAdapter HuqSettings::GetHuqAdapter(const HuqSettings& settings)
{
    return ToAdapter<HuqAdapter>(settings, { { "initialiseHuqSDK", "enabled" } });
}

AnalyticsAdapter FirehoseSettings::GetAnalyticsAdapter(const FirehoseSettings& settings)
{
    return ToAdapter<AnalyticsAdapter>(settings);
}

// The event list moves as one value under its new name. Its elements do not pass through
// CustomEventSettings::GetArray, so a rename added there would not reach them.
AppsFlyerAdapter AppsFlyerAttributionSettings::GetAppsFlyerAdapter(
    const AppsFlyerAttributionSettings& settings)
{
    return ToAdapter<AppsFlyerAdapter>(settings,
        {
            { "sendDataToAppsFlyer", "sendConversionData" },
            { "customEventSettings", "customEvents" },
            { "sendRevenueToAppsFlyer", "sendRevenueData" },
        });
}

IDFAAdapter VXIDFASettings::GetIdfaAdapter(const VXIDFASettings& settings)
{
    return ToAdapter<IDFAAdapter>(settings);
}

GameCoreAdapter GameCoreSettings::GetGameCoreAdapter(const GameCoreSettings& settings)
{
    return ToAdapter<GameCoreAdapter>(settings);
}

SurveyAdapter SurveyGameSettings::GetSurveyAdapter(const SurveyGameSettings& settings)
{
    return ToAdapter<SurveyAdapter>(settings);
}

XPromoAdapter XPromoSettings::GetAdapter(const XPromoSettings& settings)
{
    return ToAdapter<XPromoAdapter>(settings,
        {
            { "enableXPromo", "enable" },
            { "xPromoNoFillCooldown", "noFillCooldown" },
            { "xPromoPredictRequestTimer", "predictRequestTimer" },
        });
}

std::vector<AppsFlyerCustomEventsAdapter> CustomEventSettings::GetArray(
    const std::vector<CustomEventSettings>& events)
{
    return ToAdapter<std::vector<AppsFlyerCustomEventsAdapter>>(events);
}

ConnectivityAdapter ForceConnectionSettings::GetConnectivityAdapter(
    const ForceConnectionSettings& settings)
{
    // The section becomes one member of the adapter, a level further down, so it cannot be laid
    // over ConnectivityAdapter directly.
    return { .forceConnectionPopup = ToAdapter<ForceConnectionPopupAdapter>(settings) };
}

// Only the name changes and not the unit: a timeInMilliSeconds of 60000 arrives as a timeMS of
// 60000.
std::vector<PushNotificationsMessageAdapter> PushNotificationInfo::GetArray(
    const std::vector<PushNotificationInfo>& infos)
{
    return ToAdapter<std::vector<PushNotificationsMessageAdapter>>(
        infos, { { "timeInMilliSeconds", "timeMS" } });
}

PushNotificationsAdapter PushNotificationSettings::GetPushNotificationsAdapter(
    const PushNotificationSettings& settings, const std::vector<PushNotificationInfo>& infos)
{
    auto adapter = ToAdapter<PushNotificationsAdapter>(settings);
    // The messages come from a list outside the settings section, so they are set after the
    // conversion. An empty list leaves the adapter without messages.
    adapter.messages = PushNotificationInfo::GetArray(infos);
    return adapter;
}

RatingAdapter RatingsSettings::GetRatingAdapter(const RatingsSettings& settings, const Links& links)
{
    auto adapter = ToAdapter<RatingAdapter>(settings);
    // RatingsSettings has no store URLs, so they are taken from Links. They are assigned without a
    // test, and an empty link therefore replaces whatever the adapter held.
    adapter.appstoreIOSURL = links.appstoreIOSURL;
    adapter.appstoreAndroidURL = links.appstoreAndroidURL;
    return adapter;
}

} // namespace VXZindle
