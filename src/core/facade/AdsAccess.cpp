/*
 * Forwards the game's ad calls to the ads manager and stands in for it when there is none. Queries
 * then answer no or zero, banner settings are ignored, and requests to show an ad call their
 * callback straight away.
 */
#include "core/facade/AdsAccess.h"

#include "ads/manager/AdsManager.h"

using namespace VXAds;

namespace VXCore {

void Zuvadiri::InitialiseAdsZuvadiri(Ref<AdsManager> adsManager)
{
    Fill(Instance().m_adsAccess, adsManager);
}

bool AdsAccess::CanShowInterstitialAd(std::string_view location) const
{
    return m_adsManager && m_adsManager->CanShowInterstitial(std::string(location), false);
}

void AdsAccess::ShowInterstitialAd(std::string_view location, Callback interstitialFinished)
{
    if (m_adsManager) {
        m_adsManager->TryToShowInterstitial(
            std::string(location), std::move(interstitialFinished), false);
    } else {
        // Whoever waits for the ad to finish must still be called, or a game that goes on from
        // this callback would stand still.
        CallIfSet(interstitialFinished);
    }
}

void AdsAccess::ShowRewardAd(std::string_view location, VideoCallback rewardAdFinished)
{
    if (m_adsManager) {
        m_adsManager->ShowRewardAdAd(std::string(location), std::move(rewardAdFinished));
    } else {
        // Reported as failed, so that the caller can tell this from a video that was watched.
        CallIfSet(rewardAdFinished, VideoResult::Failed);
    }
}

void AdsAccess::ShowNativeAd(
    std::string_view location, const std::any& nativeObject, Callback onAdShowCompleted)
{
    if (m_adsManager) {
        m_adsManager->ShowNativeAd(
            std::string(location), nativeObject, std::move(onAdShowCompleted));
    } else {
        CallIfSet(onAdShowCompleted);
    }
}

bool AdsAccess::IsAdShowing() const
{
    // Asks the full-screen system directly, so the answer does not depend on `m_adsManager`.
    return FullScreenAdSystem::IsAdShowing();
}

void AdsAccess::SetBannerAdsEnabled(bool enabled)
{
    if (m_adsManager) {
        m_adsManager->EnableBannerAds(enabled);
    }
}

bool AdsAccess::GetBannerAdsEnabled() const
{
    return m_adsManager && m_adsManager->GetBannerAdsEnabled();
}

float AdsAccess::GetBannersHeight() const
{
    // With a height of 0 a layout keeps no room free for a banner.
    return m_adsManager ? m_adsManager->GetBannersHeight() : 0;
}

void AdsAccess::SetBannerSizeToRegular()
{
    if (m_adsManager) {
        m_adsManager->SetBannerSizeToRegular();
    }
}

void AdsAccess::SetBannerSizeToRectangular()
{
    if (m_adsManager) {
        m_adsManager->SetBannerSizeToRectangular();
    }
}

void AdsAccess::SetBannerBackgroundColor(Colour colour)
{
    if (m_adsManager) {
        m_adsManager->SetBannerBackgroundColor(colour);
    }
}

std::optional<Hashtable> AdsAccess::GetProvidersWaterfallStatus() const
{
    Hashtable status;
    if (!m_adsManager) {
        return status;
    }
    for (const Ref<AdsProviderBase>& provider : m_adsManager->GetProvidersInProject()) {
        // The name is the key, so of two providers with the same name only the later one would
        // show.
        status[provider->GetProviderName()] = provider->GetWaterfallStatusData();
    }
    return status.empty() ? std::nullopt : std::optional(status);
}

} // namespace VXCore
