/*
 * Creates banners for the units of the waterfall and shows the best one whenever a banner loads or
 * ShowAds is called. A full-screen ad of another provider holds this back: ShowAds then only notes
 * the request, and the finished event carries it out. m_currentUnit is the unit last chosen for
 * showing, and m_current is the record of the latest load, from which revenue is reported. StopAds
 * destroys the chosen banner, after which a show has to create one again.
 */
#include "ads/max/MAXBannersProvider.h"

#include "ads/events/AdEvents.h"
#include "ads/max/AdsProviderMAX.h"
#include "ads/shared/AdsContext.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXAds {
namespace {

platform::AdMediation& Service()
{
    return platform::Get().Ads();
}

/// The service does not say when a banner began to load.
void Fill(MAXImpressionDataWrapper& record, const platform::AdInfo& info)
{
    record.StartLoad();
    record.AdLoaded(info);
}

} // namespace

MAXBannersProvider::MAXBannersProvider()
{
    LogAds("MAX - Initialising banner ads");
    platform::AdCallbacks& callbacks = Service().Banner;
    callbacks.Loaded.Subscribe(this, &MAXBannersProvider::OnLoaded);
    callbacks.LoadFailed.Subscribe(this, &MAXBannersProvider::OnLoadFailed);
    callbacks.Clicked.Subscribe(this, &MAXBannersProvider::OnClicked);
    callbacks.RevenuePaid.Subscribe(this, &MAXBannersProvider::OnRevenuePaid);
    callbacks.Expanded.Subscribe(this, [](Unit, const AdInfo& info) {
        LogAds("MAX - Banner expanded, network: {0}", info.networkName);
    });
    callbacks.Collapsed.Subscribe(this, [](Unit, const AdInfo& info) {
        LogAds("MAX - Banner collapsed, network: {0}", info.networkName);
    });
    AdEvents::OnFullscreenAdStartedEvent.Subscribe(
        this, &MAXBannersProvider::HandleFullScreenAdStartedEvent);
    AdEvents::OnFullscreenAdFinishedEvent.Subscribe(
        this, &MAXBannersProvider::HandleFullScreenAdFinishedEvent);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &MAXBannersProvider::OnGameSettingsUpdated);
    // Last in the constructor, since it creates the first banners and their callbacks must already
    // be subscribed.
    OnGameSettingsUpdated();
}

void MAXBannersProvider::OnGameSettingsUpdated()
{
    m_waterfall.UpdateWaterfallData();
    InitialiseBanners();
}

void MAXBannersProvider::InitialiseBanners()
{
    for (const MaxWaterfallStatusData& unit : m_waterfall.GetUnits()) {
        // This also runs on each settings update, so a unit whose banner has loaded is passed over
        // and not created a second time.
        if (!unit.impressionData->IsLoaded() && !unit.impressionData->IsLoading()) {
            Service().CreateBanner(unit.adUnitId, m_bannerPosition);
            LogAds("MAX Banner - Create Banner with ad unit: {0}", unit.adUnitId);
        }
    }
}

void MAXBannersProvider::ShowAds()
{
    LogAds("MAX Banner - ShowAds() best waterfall index: {0} fullscreen ad showing: {1}",
        m_waterfall.BestWaterfallIndex(), m_isFullScreenAdShowing);
    const MaxWaterfallStatusData* best = m_waterfall.GetBest();
    // Overwritten on each call, so a call with no full-screen ad up also settles an older request.
    // With no best unit nothing is left pending, as the next load calls ShowAds anyway.
    m_isShowPending = m_isFullScreenAdShowing;
    if (m_isFullScreenAdShowing || !best) {
        return;
    }
    m_currentUnit = best->adUnitId;
    // Reads and clears the flag in one step: the first show after a stop creates the banner anew,
    // and later ones only make it visible.
    if (std::exchange(m_bannerHasBeenDestroyed, false)) {
        Service().CreateBanner(best->adUnitId, m_bannerPosition);
    } else {
        Service().ShowBanner(best->adUnitId);
    }
}

void MAXBannersProvider::StopAds()
{
    LogAds("MAX - Stop banners");
    m_isShowPending = false;
    // The exchange empties m_currentUnit, so SetBannersVisible does nothing after a stop until
    // ShowAds has chosen a unit again.
    if (const OptionalText unit = std::exchange(m_currentUnit, std::nullopt)) {
        Service().DestroyBanner(*unit);
        m_current = NewImpressionRecord();
    }
    m_bannerHasBeenDestroyed = true;
}

void MAXBannersProvider::SetBannersVisible(bool visible)
{
    if (!m_currentUnit) {
        return;
    }
    if (visible) {
        Service().ShowBanner(*m_currentUnit);
    } else {
        Service().HideBanner(*m_currentUnit);
    }
}

void MAXBannersProvider::SetBannerPosition(BannerPosition position)
{
    // Every position other than BOTTOM counts as top centre. The edge is remembered for banners
    // created later, and if it has changed, all units are moved and not just the visible one,
    // because another may become the best.
    const auto edge = position == BannerPosition::BOTTOM ? platform::BannerPosition::BOTTOM_CENTER
                                                         : platform::BannerPosition::TOP_CENTER;
    if (std::exchange(m_bannerPosition, edge) == edge) {
        return;
    }
    for (const MaxWaterfallStatusData& unit : m_waterfall.GetUnits()) {
        Service().UpdateBannerPosition(unit.adUnitId, edge);
    }
}

void MAXBannersProvider::HandleFullScreenAdStartedEvent(const std::string& providerName)
{
    // The full-screen ads of this same service send the event with this name and do not hold
    // banners back.
    if (providerName != AdsProviderMAX::PROVIDER_NAME) {
        m_isFullScreenAdShowing = true;
    }
}

void MAXBannersProvider::HandleFullScreenAdFinishedEvent(AdType)
{
    // Must be cleared before ShowAds, which would otherwise see a full-screen ad still showing and
    // put the banner off again.
    m_isFullScreenAdShowing = false;
    if (m_isShowPending) {
        ShowAds();
    }
}

void MAXBannersProvider::OnLoaded(Unit unit, const AdInfo& info)
{
    const int index = m_waterfall.IndexOf(unit);
    LogAds("MAX - Banner ad loaded successfully, waterfallIndexx: {0} network: {1} adUnitId: {2} "
           "revenue: {3}",
        index, info.networkName, unit, info.revenue);
    // The unit may have left the waterfall after its banner was created. That banner is destroyed,
    // and neither a show nor the loaded event follows.
    if (index < 0) {
        Service().DestroyBanner(unit);
        return;
    }
    // Two records take the same info: the unit's own, which the waterfall holds, and a new
    // m_current for the revenue report.
    Fill(*m_waterfall.GetUnits()[index].impressionData, info);
    m_current = NewImpressionRecord();
    Fill(*m_current, info);
    // Cleared before ShowAds, so that the banner which has just loaded is shown and not created
    // once more. The best index is renewed before it too, since ShowAds picks the unit by it.
    m_bannerHasBeenDestroyed = false;
    m_waterfall.UpdateBestWaterfallIndex();
    ShowAds();
    AdsProviderBase::OnBannerAdLoaded();
}

void MAXBannersProvider::OnLoadFailed(Unit, const platform::AdError& error)
{
    LogAds("MAX - Banner failed to load, error: {0}", error.message);
    AdsProviderBase::OnBannerAdLoadFailed(error.message);
}

void MAXBannersProvider::OnClicked(Unit, const AdInfo& info)
{
    LogAds("MAX - Banner clicked, network: {0}", info.networkName);
    AdsProviderBase::OnBannerAdClicked();
}

void MAXBannersProvider::OnRevenuePaid(Unit unit, const AdInfo& info)
{
    const int index = m_waterfall.IndexOf(unit);
    LogAds("MAX - Banner revenue paid, waterfallIndex:{0}, network: {1}, revenue: {2}", index,
        info.networkName, info.revenue);
    if (index < 0) {
        return;
    }
    // Keeps hold of this record, because listeners to the events below may stop or reload the
    // banner, which puts a new one in m_current. The reports must still describe the ad that paid.
    const ImpressionRecord record = m_current;
    Fill(*record, info);
    // A banner counts as presented when it pays, and its dismissal is sent straight after, so the
    // two events come as a pair for each payment.
    AdsProviderBase::OnBannerAdScreenPresented();
    AdsProviderBase::OnBannerAdScreenDismissed();
    record->SendCustomImpressionData(MAXImpressionDataWrapper::Report::PAID);
    AdEvents::SendMediatorRevenuePaidEvent(*record->ToCoreImpressionData(AdFormat::BANNER));
}

} // namespace VXAds
