/*
 * Builds the ad events that need more than a plain write: a filtered stack count, and an
 * opportunity event with a rounded score.
 */
#include "analytics/schemas/AdSchemas.h"

#include <cmath>

namespace VXAnalytics {

void AdSchema::SetStackCount(int count)
{
    // A count of 0 or less writes nothing.
    if (count >= 1) {
        SetDictValue<Key::AppAdStackCount>(count);
    }
}

AdInterstitialOpportunitySchema::AdInterstitialOpportunitySchema(
    const OptionalText& location, double playerAdScore, double threshold)
    : AdSchema("ad_interstitial_opportunity")
{
    SetDictValueIfSet<Key::AppAdLocation>(location);
    // Keeps three decimals: 0.12345 becomes 123.45, then 123, then 0.123.
    SetDictValue<Key::AppAdPlayerScore>(std::round(playerAdScore * 1000) / 1000);
    SetDictValue<Key::AppAdThresholdValue>(threshold);
    SetCurrentLevelAndStage();
}

} // namespace VXAnalytics
