/*
 * Keeps one banner up by returning to LoadBanner from several sides: the game's switch, the end of
 * a reload wait, and the end of a full-screen ad that had displaced the banner. LoadBanner picks
 * the provider, then either asks it for a banner or leaves the next try to a reload wait. The
 * providers' events keep m_bannerLoadingOrShowing up to date, and while that is set no second load
 * is asked for. DestroyBanner resets this state but leaves the game's wish in m_bannerAdsEnabled
 * alone.
 */
#include "ads/systems/AdSystemBanners.h"

#include "ads/events/AdEvents.h"
#include "ads/manager/AdsInterface.h"
#include "ads/shared/AdsContext.h"
#include "ads/systems/FullScreenAdSystem.h"
#include "core/behaviour/CoroutineHelper.h"

namespace VXAds {

void AdSystemBanners::InitialiseProviders(const ProviderList& providers)
{
    AddToWaterfall<AdsProviderBannersWaterfall>(providers);
}

const std::vector<std::string>& AdSystemBanners::GetWaterfallFromAdsPlacementProvider(
    const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const
{
    return placementProviders.banner;
}

void AdSystemBanners::DealProviderAd()
{
    std::ranges::for_each(GetWaterfallProviders(), &AdsProviderBase::DealBanners);
}

void AdSystemBanners::OnInitialised()
{
    using Self = AdSystemBanners;
    AdEvents::SendOnBannersStatusChangedEvent();
    AdsProviderBase::OnBannerAdLoadedEvent.Subscribe(this, &Self::OnLoaded);
    AdsProviderBase::OnBannerAdLoadFailedEvent.Subscribe(this, &Self::OnLoadFailed);
    AdsProviderBase::OnBannerAdScreenDismissedEvent.Subscribe(this, &Self::OnScreenDismissed);
    AdsProviderBase::OnBannerAdClickedEvent.Subscribe(this, [this] {
        LogAds("Banner Ad - clicked event");
        SendOrlithAdEvent(AdInteraction::CLICKED);
    });
    AdsProviderBase::OnBannerAdScreenPresentedEvent.Subscribe(this, [this] {
        LogAds("Banner Ad - screen presented event");
        SendOrlithAdEvent(AdInteraction::SHOWN);
    });
    AdEvents::OnFullscreenAdStartedEvent.Subscribe(this, &Self::OnFullscreenAdStarted);
    AdEvents::OnFullscreenAdFinishedEvent.Subscribe(this, &Self::OnFullscreenAdFinished);
    // Comes after the subscriptions, so that no event of this load is missed. A wish that the game
    // stated before initialisation has been kept in m_bannerAdsEnabled and takes effect here.
    LoadBanner();
}

void AdSystemBanners::EnableBannerAds(bool enabled)
{
    LogAds("EnableBannerAds() enabled: {0} set to: {1}", m_bannerAdsEnabled, enabled);
    if (enabled != m_bannerAdsEnabled && !FullScreenAdSystem::IsAdShowing()) {
        m_bannerAdsEnabled = enabled;
        // Serves both directions: when banners have just been turned off, LoadBanner destroys the
        // one that is up.
        LoadBanner();
    }
    AdEvents::SendOnBannersStatusChangedEvent();
}

void AdSystemBanners::SetAdsEnabled(bool enabled)
{
    AdSystemBase::SetAdsEnabled(enabled);
    if (enabled) {
        // The banner does not return at once but when the wait runs out, which is 10 seconds
        // unless earlier waits have lengthened it.
        StartBannerReloadWait();
    } else {
        LogAds("SetAdsEnabled() destroyBanner");
        DestroyBanner();
    }
    AdEvents::SendOnBannersStatusChangedEvent();
}

float AdSystemBanners::GetBannerHeight() const
{
    // Asked anew each time, since it follows the size of the window.
    float height = 0;
    for (const Ref<AdsProviderBase>& provider : GetWaterfallProviders()) {
        height = std::max(height, provider->GetBannerHeight());
    }
    return height;
}

void AdSystemBanners::SetBannerSize(BannerSize size)
{
    for (const Ref<AdsProviderBase>& provider : GetWaterfallProviders()) {
        provider->SetBannerSize(size);
    }
}

void AdSystemBanners::SetBannerPosition(BannerPosition position)
{
    for (const Ref<AdsProviderBase>& provider : GetWaterfallProviders()) {
        provider->SetBannerPosition(position);
    }
}

void AdSystemBanners::SetBannerBackgroundColor(Colour colour)
{
    for (const Ref<AdsProviderBase>& provider : GetWaterfallProviders()) {
        provider->SetBannerBackgroundColor(colour);
    }
}

void AdSystemBanners::LoadBanner()
{
    LogAds("LoadBanner() adsEnabled: {0} bannerAdsEnabled: {1} initialised: {2}", m_adsEnabled,
        m_bannerAdsEnabled, m_initialised);
    if (!m_initialised) {
        return;
    }
    if (!AdsEnabled()) {
        DestroyBanner();
        return;
    }
    LogAds("LoadBanner() bannerLoadingOrShowing: {0}", m_bannerLoadingOrShowing);
    // Must precede the check below, since a change of provider clears m_bannerLoadingOrShowing and
    // so lets the new provider load.
    SelectPossibleWinningAdProviderFromWaterfall();
    if (m_bannerLoadingOrShowing || !m_currentProviderInUse || FullScreenAdSystem::IsAdShowing()) {
        StartBannerReloadWait();
        return;
    }
    LogAds("LoadBanner() try load banner");
    // Once a banner has loaded, the backdrop can appear straight away. Before that it is left to
    // OnLoaded, so that no empty backdrop is shown while the first banner is on its way.
    if (m_bannerLoaded) {
        ShowBannerBackground();
    } else {
        m_showsBackgroundOnLoad = true;
    }
    m_currentProviderInUse->LoadBanner();
    m_bannerLoadingOrShowing = true;
}

// Keeps the current provider, and its loading state, while the winner has the same name. Otherwise
// the old banner is hidden and the state cleared. Without a winner the current provider becomes
// null, and LoadBanner then waits.
void AdSystemBanners::SelectPossibleWinningAdProviderFromWaterfall()
{
    const Ref<AdsProviderBase> winner = GetWinningProviderToUse();
    if (winner && AdsProviderBase::DoProvidersNamesMatch(winner, m_currentProviderInUse)) {
        return;
    }
    if (m_bannerLoadingOrShowing && m_currentProviderInUse) {
        m_currentProviderInUse->SetBannersVisible(false);
    }
    m_bannerLoadingOrShowing = false;
    m_currentProviderInUse = winner;
}

void AdSystemBanners::DestroyBanner()
{
    if (!m_initialised) {
        return;
    }
    LogAds("DestroyBanner()");
    // Every provider is told, not just the current one, because one that lost its place was only
    // hidden and may still hold a banner.
    for (const Ref<AdsProviderBase>& provider : GetWaterfallProviders()) {
        provider->DestroyBanner();
    }
    m_bannerLoadingOrShowing = false;
    m_bannerLoaded = false;
    m_showsBackgroundOnLoad = false;
    m_currentProviderInUse = nullptr;
    if (m_bannerBackground) {
        m_bannerBackground->SetActive(false);
    }
}

// The backdrop is made at its first use, then kept across scenes and only switched on or off.
// Without a template an error is logged and the banner goes on without a backdrop.
void AdSystemBanners::ShowBannerBackground()
{
    if (!m_bannerBackground) {
        if (!m_delegate || !m_delegate->GetBannerBackgroundTemplate()) {
            Debugger::Error("The template of the banner's backdrop is missing");
            return;
        }
        m_bannerBackground = m_delegate->GetBannerBackgroundTemplate().Instantiate();
        m_bannerBackground->SurviveSceneLoads();
    }
    m_bannerBackground->SetActive(m_bannerAdsEnabled);
    LogAds("Banner Background Active");
}

void AdSystemBanners::StartBannerReloadWait()
{
    // Holds back a second wait while one is pending. Nothing is lost by refusing during a
    // full-screen ad, as OnFullscreenAdFinished asks again.
    if (!m_reloadWait && !FullScreenAdSystem::IsAdShowing()) {
        m_reloadWait = VXCore::CoroutineHelper::Run(WaitAndReload(this));
    }
}

// Static and given a Ref, because the system may be gone by the time the wait ends; hence the
// check before it is used again.
Routine AdSystemBanners::WaitAndReload(Ref<AdSystemBanners> self)
{
    LogAds("Wait LoadBanner() - reloadTime: {0}", self->m_adReloadTime);
    co_await RealSeconds(self->m_adReloadTime);
    co_await Until([] { return !FullScreenAdSystem::IsAdShowing(); });
    if (self) {
        self->m_adReloadTime = self->GetNextReloadTime();
        self->LoadBanner();
    }
}

float AdSystemBanners::GetNextReloadTime() const
{
    // Unbounded, a spell offline would keep the banner away for about as long again.
    const auto ads = GetAdsSettings();
    const float longest = ads ? ads->maxBannerReloadTime / 1000.0f : FIRST_RELOAD_SECONDS;
    // With a maximum of 60000 ms the waits are 10, 20, 40 and then 60 seconds. A maximum of 5000
    // ms still gives 10, since the first wait is also the shortest, and without settings it stays
    // at 10.
    return std::max(std::min(m_adReloadTime * 2, longest), FIRST_RELOAD_SECONDS);
}

void AdSystemBanners::OnLoaded()
{
    LogAds("Banner Ad - loaded event");
    m_bannerLoaded = true;
    // Set back before the wait is started, since the wait takes its length from this field.
    m_adReloadTime = FIRST_RELOAD_SECONDS;
    StartBannerReloadWait();
    // A provider shows what it has loaded unasked, and the layout has then made no room for it.
    if (!AdsEnabled()) {
        DestroyBanner();
    } else if (m_showsBackgroundOnLoad) {
        ShowBannerBackground();
    }
}

void AdSystemBanners::OnLoadFailed(const std::string& error)
{
    LogAds("Banner Ad - load failed event {0}", error);
    StartBannerReloadWait();
    // Lets the next LoadBanner ask again instead of taking the failed load for one in progress.
    m_bannerLoadingOrShowing = false;
}

void AdSystemBanners::OnScreenDismissed()
{
    LogAds("Banner Ad - screen dismissed event");
    SendOrlithAdEvent(AdInteraction::CLOSED);
    m_bannerLoadingOrShowing = false;
    StartBannerReloadWait();
}

void AdSystemBanners::OnFullscreenAdStarted(const std::string& providerName)
{
    // The handle is emptied as well as stopped, so that StartBannerReloadWait can begin a new wait
    // afterwards.
    std::exchange(m_reloadWait, {}).Stop();
    if (m_currentProviderInUse && m_currentProviderInUse->GetProviderName() != providerName) {
        m_bannerDestroyedOnAdPlayed = true;
        DestroyBanner();
    }
}

void AdSystemBanners::OnFullscreenAdFinished(AdType)
{
    // The flag is read and cleared only while ads are enabled. If they are off now, it stays set
    // for the end of a later full-screen ad.
    if (AdsEnabled() && std::exchange(m_bannerDestroyedOnAdPlayed, false)) {
        LoadBanner();
    }
    StartBannerReloadWait();
}

} // namespace VXAds
