#include "core/facade/AdsAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseAdsZuvadiri(Ref<IBannerAds> adsManager)
{
    Fill(Instance().m_adsAccess, adsManager);
}

void AdsAccess::SetBannerAdsEnabled(bool enabled)
{
    if (m_adsManager) {
        m_adsManager->EnableBannerAds(enabled);
    }
}

} // namespace VXCore
