/*
 * Turns a script's settings into what an ad load reports.
 */
#include "platform/local/ads/AdScript.h"

namespace platform {

AdInfo AdScript::MakeInfo(const std::string& unit, std::string format) const
{
    // A unit's own entry wins even at 0: with `revenue` at 0.01 and an entry of 0, the ad reports
    // 0.
    const auto own = revenueOfUnit.find(unit);
    return {
        .adUnitIdentifier = unit,
        .adFormat = std::move(format),
        .networkName = std::string(NETWORK_NAME),
        .networkPlacement = "local",
        .creativeIdentifier = "placeholder",
        .revenue = own == revenueOfUnit.end() ? revenue : own->second,
        .revenuePrecision = "exact",
    };
}

std::optional<AdError> AdScript::FindLoadError(bool isReachable) const
{
    if (!isReachable) {
        return AdError { -1009, "NoNetwork", "The network is unreachable" };
    }
    if (load == AdOutcome::FAILURE) {
        return AdError { 204, "NoFill", "No ad is available" };
    }
    // `SILENCE` ends here too, so a caller must test for it beforehand, as `BannerAd::Load` does.
    return std::nullopt;
}

} // namespace platform
