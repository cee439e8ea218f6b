#pragma once

#include "ads/pacing/FixedAdsCoolDownSystem.h"
#include "ads/pacing/MetricAdaptiveAdsCoolDownSystem.h"

namespace VXAds {

/// Paces interstitials by the system that the settings choose. Both listen to the ads until the
/// first remote settings make the choice final for the run.
class AdsCoolDownManager : public Tracked {
public:
    AdsCoolDownManager();

    PacingAnswer CanShowInterstitialAtLocation(const InterstitialOpportunity& opportunity);

private:
    void SelectBakedCoolDownSystem();
    void SelectLiveCooldownSystem();

    std::optional<FixedAdsCoolDownSystem> m_fixedAdsCoolDownSystem { std::in_place };
    std::optional<MetricAdaptiveAdsCoolDownSystem> m_metricAdaptiveAdsCoolDownSystem {
        std::in_place
    };
    bool m_isMetricAdaptive = false;
};

} // namespace VXAds
