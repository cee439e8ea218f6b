#pragma once

#include "platform/services/AdMediation.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

enum class AdOutcome { SUCCESS, FAILURE, SILENCE };

/// How the ads of one format behave, for playing out what a real network may do.
struct AdScript {
    static constexpr std::string_view NETWORK_NAME = "Placeholder";

    /// A failure is "NoFill".
    AdOutcome load = AdOutcome::SUCCESS;
    /// Banners pay it no heed.
    AdOutcome show = AdOutcome::SUCCESS;
    /// US dollars for one impression, unless the unit has its own.
    double revenue = 0;
    std::map<std::string, double> revenueOfUnit;

    AdInfo MakeInfo(const std::string& unit, std::string format) const;
    /// None when a load would succeed.
    std::optional<AdError> FindLoadError(bool isReachable) const;
};

} // namespace platform
