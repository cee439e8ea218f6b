#pragma once

#include "engine/base/Strings.h"

namespace VXAds {

enum class AdType { UNKNOWN, INTERSTITIAL, REWARD, BANNER };
enum class AdFormat { INTERSTITIAL, REWARD, BANNER, MREC, NATIVE };

/// One loaded or paid ad, in terms that do not depend on the provider.
struct CoreMediatorImpressionData {
    /// Unique to this ad.
    std::string adUnitIdentifier;
    std::optional<AdFormat> adFormat;
    /// "interstitial", "reward" or "banner".
    OptionalText adFormatStandard;
    std::string adFormatFromProvider;
    /// In US dollars.
    std::optional<double> revenue;
    std::string jsonRepresentation;
    std::string mediatorName;
    std::string adNetworkName;
    OptionalText adNetworkPlacementID;
    OptionalText adSegmentName;
};

/// What the other providers offered for the same impression.
struct CoreCompetitorImpressionData {
    std::optional<double> competitorBestBid;
    OptionalText competitorName;
    std::string allCompetitorsAuctionResultJson;
};

/// What a provider says of a full-screen ad as it starts.
struct CoreAdImpressionData {
    std::string adUnitIdentifier;
    std::string adUnitType;
    std::string location;
    std::optional<float> cost;
};

} // namespace VXAds
