/*
 * Loads native ads through the provider waterfall and shows one in a view that the caller passes
 * in. A load that finds no provider, a failed ad and a destroyed ad lead to the same delayed load,
 * which keeps the cycle going. The callback of a show is stored, and ads switched off, no fill, a
 * failure or the end of the ad hand it back. Loading and showing share the current provider, which
 * both of them set anew.
 */
#include "ads/systems/AdSystemNative.h"

#include "ads/events/AdEvents.h"
#include "ads/manager/AdsInterface.h"
#include "ads/shared/AdsContext.h"
#include "engine/base/Log.h"

namespace VXAds {
namespace {

// Real seconds between a failure, a destroyed ad or a search without a winner and the next load.
constexpr float DELAYED_LOAD_SECONDS = 3;

} // namespace

void AdSystemNative::InitialiseProviders(const ProviderList& providers)
{
    AddToWaterfall<AdsProviderNativeWaterfall>(providers);
}

const std::vector<std::string>& AdSystemNative::GetWaterfallFromAdsPlacementProvider(
    const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const
{
    return placementProviders.native;
}

void AdSystemNative::DealProviderAd()
{
    std::ranges::for_each(GetWaterfallProviders(), &AdsProviderBase::DealNatives);
}

void AdSystemNative::OnInitialised()
{
    AdsProviderBase::OnNativeAdLoadFailedEvent.Subscribe(this, &AdSystemNative::OnLoadFailed);
    AdsProviderBase::OnNativeAdFinishedEvent.Subscribe(this, &AdSystemNative::OnFinished);
    AdsProviderBase::OnNativeAdShowSucceededEvent.Subscribe(
        this, [] { LogAds("Native Ad - show success event"); });
    AdsProviderBase::OnNativeAdStartedEvent.Subscribe(
        this, [] { LogAds("Native Ad - started event isXPromoAd: False"); });
    AdsProviderBase::OnNativeAdClickedEvent.Subscribe(this, [this] {
        LogAds("Native Ad - clicked event  isXPromoAd: False location: {0}", m_currentAdLocation);
        SendOrlithAdEvent(AdInteraction::CLICKED);
    });
}

void AdSystemNative::EnableNativeAds(bool enabled)
{
    LogAds("Enable Native() enabled: {0} set to: {1}", m_nativeAdsEnabled, enabled);
    // The exchange yields the old value, so repeating a setting loads nothing: false to true
    // starts a load, true to true does not.
    if (std::exchange(m_nativeAdsEnabled, enabled) != enabled) {
        LoadNative();
    }
}

void AdSystemNative::SetAdsEnabled(bool enabled)
{
    AdSystemBase::SetAdsEnabled(enabled);
    if (!enabled) {
        LogAds("SetAdsEnabled() destroy native ad");
        DestroyNativeAd();
    }
}

Ref<SceneObject> AdSystemNative::GetNativeGameObject() const
{
    return m_delegate ? m_delegate->GetNativeView() : nullptr;
}

void AdSystemNative::ShowNativeAd(
    const std::string& location, const std::any& view, Callback callback)
{
    LogAds("try show native() location: {0}", location);
    m_currentProviderInUse =
        m_providersWaterfall ? m_providersWaterfall->GetCurrentProviderInUse() : nullptr;
    // Stored ahead of the checks, because CallNativeCallBack answers from the member on the early
    // ways out.
    m_adCallback = std::move(callback);
    if (!m_adsEnabled) {
        CallNativeCallBack();
        return;
    }
    m_currentAdLocation = location;
    // A provider that has no ad would never answer.
    if (m_currentProviderInUse && m_currentProviderInUse->IsNativeAdAvailable(location)) {
        // The request stays open from here: OnFinished or OnLoadFailed answers it later.
        m_currentProviderInUse->ShowNativeAd(location, view, {});
        return;
    }
    LogAds("No fill for native ads");
    SendNoFillEvent("", NO_FILL);
    CallNativeCallBack();
}

void AdSystemNative::LoadNative()
{
    if (!m_initialised) {
        m_delayedLoad.Stop();
        return;
    }
    m_currentProviderInUse = GetWinningProviderToUse();
    if (m_currentProviderInUse) {
        m_currentProviderInUse->LoadNativeAd();
    } else {
        RestartDelayedLoad();
    }
}

void AdSystemNative::RestartDelayedLoad()
{
    // Keeps one load pending at most. A failure at second 0 and a destroyed ad at second 2 give
    // one load at second 5, not two.
    m_delayedLoad.Stop();
    m_delayedLoad = WaitAndDo(RealSeconds(DELAYED_LOAD_SECONDS), Bind(this, [this] {
        LogAds("Native:: Loading new ad ");
        LoadNative();
    }));
}

void AdSystemNative::DestroyNativeAd()
{
    LogAds("Destroy Native ad()");
    if (m_currentProviderInUse) {
        m_currentProviderInUse->DestroyNative();
    }
    RestartDelayedLoad();
}

void AdSystemNative::CallNativeCallBack()
{
    // Emptied before the call, so that a second ending event finds nothing to call and a callback
    // that shows another ad keeps the one it has just stored.
    const Callback callback = std::exchange(m_adCallback, {});
    Log::Guard("the callback of a native ad", [&] { CallIfSet(callback); });
}

void AdSystemNative::OnLoadFailed(const std::string& error)
{
    // Providers report a failed show in the same way.
    LogAds("Native Ad - load fail event error: {0}", error);
    LogAds("Native Ad - show fail event  isXPromoAd: False error: {0}", error);
    CallNativeCallBack();
    AdEvents::SendAdFailedShowEvent();
    RestartDelayedLoad();
}

void AdSystemNative::OnFinished(const std::string&)
{
    LogAds("Native Ad - finished event");
    SendOrlithAdEvent(AdInteraction::CLOSED);
    // Copied, as the callback may show another ad, which overwrites the member; the shown event
    // must still name the ad that finished.
    const std::string location = m_currentAdLocation;
    CallNativeCallBack();
    AdEvents::SendAdShownEvent(location);
}

} // namespace VXAds
