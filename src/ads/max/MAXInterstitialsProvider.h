#pragma once

#include "ads/max/FullScreenAdLifeCycle.h"

namespace VXAds {

/// The interstitials of the MAX adapter. A showing is over when the ad is hidden.
class MAXInterstitialsProvider final : public FullScreenAdLifeCycle {
public:
    MAXInterstitialsProvider();

    void ShowAd(const std::string& placement) override;
    void ClearCurrentAd();

private:
    void ReportLoadFailure(const AdError& error) override;
    void ReportDisplayed(Unit unit) override;
    void ReportDisplayFailure(const AdError& error) override;
    void OnHidden(Unit unit, const AdInfo& info) override;
};

} // namespace VXAds
