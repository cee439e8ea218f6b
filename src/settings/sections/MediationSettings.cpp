/*
 * Converts the mediation sections to their adapters, by name where the spelling agrees and by
 * rename pairs or explicit assignments where it does not. An absent section returns a default
 * adapter before anything is dereferenced. The key change for Waterfall concerns the server
 * document, while ToAdapter works with the member names.
 */
#include "settings/sections/MediationSettings.h"

#include "settings/sections/AdapterConversion.h"

using namespace VXGameSettings;

namespace VXZindle {

void Waterfall::AddMappings(VXServer::ServerObjectMappings& keys)
{
    SettingsSection::AddMappings(keys);
    keys.ChangeKey("adUnit", "ad_unit");
}

std::vector<AdsMAXPlatformAdUnitAdapter> AdTypes::GetArray(const std::vector<Waterfall>& units)
{
    return ToAdapter<std::vector<AdsMAXPlatformAdUnitAdapter>>(units, { { "enable", "enabled" } });
}

AdsMediatorMirraneAdapter AdSettingsMirrane::GetAdsMediatorMirraneAdapter(
    const std::optional<AdSettingsMirrane>& settings)
{
    if (!settings) {
        return {};
    }
    // Assigned by hand because the spellings differ, such as appIdiOS against appIdIOS. The times
    // stay in milliseconds.
    return {
        .appIdAndroid = settings->appIdAndroid,
        .appIdIOS = settings->appIdiOS,
        .bannerRefreshTimeInMs = settings->bannerRefreshTimeInMS,
        .retryBannerAdsRequestTimeAfterLostBidInMs =
            settings->retryBannerAdsRequestTimeAfterLostBid,
    };
}

AdsMediatorIronsourceAdapter AdSettingsIronSource::GetIronsourceAdapter(
    const std::optional<AdSettingsIronSource>& settings)
{
    if (!settings) {
        return {};
    }
    auto adapter = ToAdapter<AdsMediatorIronsourceAdapter>(*settings);
    // The section calls this part amazonSettings, so the copy by name does not fill aps and it
    // takes a second conversion.
    adapter.aps = ToAdapter<AdsIronsourceAPSSettingsAdapter>(
        settings->amazonSettings, { { "appIos", "iOS" }, { "appAndroid", "android" } });
    return adapter;
}

} // namespace VXZindle
