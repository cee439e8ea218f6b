/*
 * Turns the ads sections into adapters in two layers: ToAdapter copies the fields whose names
 * match, then explicit assignments fill the parts whose name, nesting or integer width differs.
 * The copy has to come first, because the assignments overwrite parts of its result. Nothing is
 * kept between calls, so a result depends on the arguments alone.
 */
#include "settings/sections/AdSettings.h"

#include "settings/sections/AdapterConversion.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

using namespace VXGameSettings;

namespace VXZindle {
namespace {

// Checks before the cast, so a value out of range throws instead of being cut short. 2147483647
// ms, a little under 25 days, passes and 2147483648 throws.
int Narrow(int64_t milliseconds)
{
    if (!std::in_range<int>(milliseconds)) {
        throw std::overflow_error(fmt::format("{} ms does not fit in 32 bits", milliseconds));
    }
    return static_cast<int>(milliseconds);
}

AdsMAXWaterfallPlatformAdapter GetPlatformAdapter(const AdTypes& platform)
{
    return {
        .interstitial = AdTypes::GetArray(platform.interstitial),
        .reward = AdTypes::GetArray(platform.reward),
        .banner = AdTypes::GetArray(platform.banner),
    };
}

} // namespace

std::vector<AdsInterstitialLocationsAdapter> InterstitialLocation::GetArray(
    const std::vector<InterstitialLocation>& locations)
{
    return ToAdapter<std::vector<AdsInterstitialLocationsAdapter>>(locations);
}

// The rename is applied to each element, so a timeIntervalMs of 5000 arrives as a timeInterval of
// 5000.
std::vector<AdsScoreCoeficientAdapter> Coefficient::GetArray(
    const std::vector<Coefficient>& coefficients)
{
    return ToAdapter<std::vector<AdsScoreCoeficientAdapter>>(
        coefficients, { { "timeIntervalMs", "timeInterval" } });
}

AdsAdapter AdSettings::GetAdsAdapter(
    const AdSettings& adSettings, const AdPlacementProviderWaterfall& placementProvider)
{
    auto ads = ToAdapter<AdsAdapter>(adSettings, { { "adBreakPopupSettings", "adsBreakPopup" } });
    // Replaces the whole interstitial part, so a member that is not named here holds the adapter's
    // own default.
    ads.interstitial = {
        .startDelay = Narrow(adSettings.interstitialStartDelay),
        .globalCooldown = Narrow(adSettings.interstitialGlobalCoolDown),
        .startDelayFirst = Narrow(adSettings.firstTimeInterstitialStartDelay),
        .locations = InterstitialLocation::GetArray(adSettings.interstitialLocationSettings),
        .splashSettings =
            ToAdapter<AdsInterstitialSplashSettingsAdapter>(adSettings.splashInterstitialSettings),
        .enableDoubleIntSystem = adSettings.enableDoubleIntSystem,
    };
    ads.rewardAds = {
        .interstitialCoolDown = Narrow(adSettings.rewardAdInterstitialCooldown),
        .rewardAdBlockerSettings =
            ToAdapter<AdsRewardAdBlockerSettingsAdapter>(adSettings.rewardAdBlockerSettings),
    };
    ads.placementProviderWaterfall =
        ToAdapter<AdsPlacementProviderWaterfallAdapter>(placementProvider);
    // A rename list touches only the outermost keys of a section, so the nested coefficients need
    // this conversion of their own for timeIntervalMs to arrive. The rest of playerAdScore stays
    // as it was copied.
    ads.playerAdScore.coefficients = Coefficient::GetArray(adSettings.playerAdScore.coefficients);
    return ads;
}

AdsMediatorMAXAdapter AdSettings::GetMAXAdapter(
    const std::optional<WaterfallDataSettings>& waterfallDataSettings)
{
    if (!waterfallDataSettings) {
        return {};
    }
    auto data = ToAdapter<AdsMAXWaterfallDataAdapter>(*waterfallDataSettings);
    // The names ios and android do not match iosPlatform and androidPlatform, and the lists inside
    // them need a rename of their own, so both are set by hand.
    data.iosPlatform = GetPlatformAdapter(waterfallDataSettings->ios);
    data.androidPlatform = GetPlatformAdapter(waterfallDataSettings->android);
    return { .waterfallData = std::move(data) };
}

} // namespace VXZindle
