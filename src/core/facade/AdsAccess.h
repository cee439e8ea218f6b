#pragma once

#include "core/facade/Zuvadiri.h"

namespace VXCore {

/// What the core interface needs of the ad system.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual void EnableBannerAds(bool enabled) = 0;
    virtual bool GetBannerAdsEnabled() const = 0;
    /// In screen pixels.
    virtual float GetBannersHeight() const = 0;
};

/// The ads area of the facade. With no manager behind it there is no banner.
class AdsAccess : public Tracked {
public:
    explicit AdsAccess(Ref<IBannerAds> adsManager = {}) : m_adsManager(adsManager) { }

    void SetBannerAdsEnabled(bool enabled);
    bool GetBannerAdsEnabled() const { return m_adsManager && m_adsManager->GetBannerAdsEnabled(); }
    float GetBannersHeight() const { return m_adsManager ? m_adsManager->GetBannersHeight() : 0; }

private:
    Ref<IBannerAds> m_adsManager;
};

} // namespace VXCore
