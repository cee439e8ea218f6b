#pragma once

#include "ads/events/ImpressionData.h"
#include "ads/pacing/IAdsCoolDownSystem.h"

namespace VXAds {

/// Paces interstitials with no timers: one is allowed when the player ad score reaches a threshold,
/// which depends on how many locations the player has come to in this run. Settings that give no
/// score or no threshold refuse the ad.
class MetricAdaptiveAdsCoolDownSystem final : public IAdsCoolDownSystem {
public:
    MetricAdaptiveAdsCoolDownSystem();

    PacingAnswer CheckIntLocationAndCoolDown(const InterstitialOpportunity& opportunity) override;

private:
    void SetIntImpressionsDataToBucket(const CoreMediatorImpressionData& impression);
    std::optional<float> FindThreshold(
        const Location& location, bool isNoFill, float noFillScale) const;
    /// Whatever the answer, the opportunity is reported to analytics.
    bool IsPlayerAdScoreAboveThreshold(
        double score, float threshold, bool isNoFill, const std::string& location) const;

    size_t m_numIntLocationsReached = 0;
};

} // namespace VXAds
