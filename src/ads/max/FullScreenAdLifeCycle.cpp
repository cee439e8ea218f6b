/*
 * Runs one full-screen format as a cycle of loading, showing and clearing. LoadAd requests the
 * units that are not ready, OnLoaded fills the unit's record and has the best unit chosen again,
 * and ShowBestAd puts that one up. During the showing the callbacks work on m_current, the shown
 * ad's record, until AdAttemptCompleted ends the attempt. A failed display ends it here, while the
 * end of a normal showing is left to the subclass through OnHidden.
 */
#include "ads/max/FullScreenAdLifeCycle.h"

#include "ads/events/AdEvents.h"
#include "ads/max/AdsProviderMAX.h"
#include "ads/shared/AdsContext.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXAds {
namespace {

using Report = MAXImpressionDataWrapper::Report;

/// The wait after a failed load doubles this many times, from two seconds to about a minute.
constexpr int LAST_BACK_OFF_STEP = 6;

} // namespace

FullScreenAdLifeCycle::FullScreenAdLifeCycle(const Traits& traits)
    : m_traits(traits)
    , m_waterfall(traits.format)
{
    LogAds(m_traits.initialising);
    platform::AdCallbacks& callbacks = platform::Get().Ads().CallbacksOf(m_traits.kind);
    callbacks.Loaded.Subscribe(this, &FullScreenAdLifeCycle::OnLoaded);
    callbacks.LoadFailed.Subscribe(this, &FullScreenAdLifeCycle::OnLoadFailed);
    callbacks.Displayed.Subscribe(this, &FullScreenAdLifeCycle::OnDisplayed);
    callbacks.DisplayFailed.Subscribe(this, &FullScreenAdLifeCycle::OnDisplayFailed);
    callbacks.Clicked.Subscribe(this, &FullScreenAdLifeCycle::OnClicked);
    callbacks.RevenuePaid.Subscribe(this, &FullScreenAdLifeCycle::OnRevenuePaid);
    callbacks.Hidden.Subscribe(this, &FullScreenAdLifeCycle::OnHidden);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &FullScreenAdLifeCycle::OnGameSettingsUpdated);
    // Comes last because it starts the first load pass, whose callbacks must find their handlers
    // subscribed.
    OnGameSettingsUpdated();
}

void FullScreenAdLifeCycle::OnGameSettingsUpdated()
{
    // Renewed before the load pass, which walks these units, so that units brought in by new
    // settings are requested straight away.
    m_waterfall.UpdateWaterfallData();
    LoadAd();
}

void FullScreenAdLifeCycle::OnApplicationPause(bool paused)
{
    for (const MaxWaterfallStatusData& unit : m_waterfall.GetUnits()) {
        unit.impressionData->OnApplicationPause(paused);
    }
}

void FullScreenAdLifeCycle::LoadAd()
{
    platform::AdMediation& service = platform::Get().Ads();
    for (const MaxWaterfallStatusData& unit : m_waterfall.GetUnits()) {
        // The unit of the ad on the screen has given it up, but its record is that ad's until the
        // showing is over: it loads again then.
        if (unit.adUnitId != m_unitOnScreen && !service.IsReady(m_traits.kind, unit.adUnitId)) {
            LogAds(m_traits.loading, unit.adUnitId);
            SetAdState(AdState::LOADING);
            // The record notes the start before the request goes out, so an answer that arrives
            // during Load finds it already begun.
            unit.impressionData->StartLoad();
            service.Load(m_traits.kind, unit.adUnitId);
        }
    }
    m_traits.loadPassEvent.Send();
}

void FullScreenAdLifeCycle::OnLoaded(Unit unit, const AdInfo& info)
{
    LogAds(m_traits.loaded, info.networkName, unit, info.revenue);
    // A success of one unit resets the waiting time for the whole format.
    m_retryAttempt = 0;
    const int index = m_waterfall.IndexOf(unit);
    // Settings can change while a unit loads and leave it out of the waterfall. Its index is then
    // below zero, so the state goes to NONE and no record is touched.
    SetAdState(index < 0 ? AdState::NONE : AdState::LOADED);
    if (index >= 0) {
        MAXImpressionDataWrapper& record = *m_waterfall.GetUnits()[index].impressionData;
        record.AdLoaded(info);
        record.SendCustomImpressionData(Report::LOADED);
    }
    m_waterfall.UpdateBestWaterfallIndex();
    m_traits.loadedEvent.Send();
}

void FullScreenAdLifeCycle::OnLoadFailed(Unit, const AdError& error)
{
    LogAds(m_traits.loadFailed, error.codeName, error.message);
    SetAdState(AdState::FAILED_TO_LOAD);
    // Raised before it is used: the first failure gives 1 << 1, a wait of 2 seconds, then come 4,
    // 8, 16 and 32, and from the sixth on it stays at 64. The retry is a full pass, so it covers
    // other units that are not ready as well.
    m_retryAttempt = std::min(m_retryAttempt + 1, LAST_BACK_OFF_STEP);
    WaitAndDo(Seconds(static_cast<float>(1 << m_retryAttempt)),
        Bind(this, &FullScreenAdLifeCycle::LoadAd));
    ReportLoadFailure(error);
}

// Asks about the best unit alone, since that is the one ShowBestAd would take; another unit being
// ready does not count.
bool FullScreenAdLifeCycle::IsAdReady() const
{
    const MaxWaterfallStatusData* best = m_waterfall.GetBest();
    return best && platform::Get().Ads().IsReady(m_traits.kind, best->adUnitId);
}

void FullScreenAdLifeCycle::ShowBestAd(const std::string& placement)
{
    // A copy and not a reference into the waterfall, because listeners to the event below could
    // cause the units to change before Show is called.
    const MaxWaterfallStatusData best = *m_waterfall.GetBest();
    m_currentAdLocation = placement;
    m_current = best.impressionData;
    m_unitOnScreen = best.adUnitId;
    AdEvents::SendFullscreenAdStartedEvent(AdsProviderMAX::PROVIDER_NAME);
    platform::Get().Ads().Show(m_traits.kind, best.adUnitId, placement);
}

void FullScreenAdLifeCycle::OnDisplayed(Unit unit, const AdInfo& info)
{
    LogAds(m_traits.displayed, info.networkName);
    ReportDisplayed(unit);
}

void FullScreenAdLifeCycle::OnDisplayFailed(Unit, const AdError& error, const AdInfo& info)
{
    LogAds(m_traits.displayFailed, info.networkName, error.codeName, error.message);
    // The order matters. The new state is one that CanClearAd accepts, the report still needs
    // m_current, which the clearing replaces, and the load pass comes last because only then is
    // this unit no longer held back as the one on screen.
    SetAdState(AdState::FAILED_TO_SHOW);
    ReportDisplayFailure(error);
    AdAttemptCompleted();
    LoadAd();
}

void FullScreenAdLifeCycle::OnClicked(Unit, const AdInfo& info)
{
    LogAds(m_traits.clicked, info.networkName);
    m_traits.clickedEvent.Send(m_currentAdLocation);
}

void FullScreenAdLifeCycle::OnRevenuePaid(Unit, const AdInfo& info)
{
    LogAds(m_traits.paid, info.networkName, info.revenue);
    SetAdState(AdState::SHOWN);
    // The paid info and the location go into the record before the two reports that are made from
    // it.
    m_current->AdPaid(info);
    m_current->SetAdLocation(m_currentAdLocation);
    m_current->SendCustomImpressionData(Report::PAID);
    // Not the best unit's record: a dearer ad may have loaded since this one began.
    AdEvents::SendMediatorRevenuePaidEvent(*m_current->ToCoreImpressionData(m_traits.format));
}

// The banners provider waits for this event to show a banner that it had put off.
void FullScreenAdLifeCycle::SendFinished() const
{
    AdEvents::SendFullscreenAdFinishedEvent(m_traits.type);
}

void FullScreenAdLifeCycle::AdAttemptCompleted()
{
    // Emptied ahead of the check, so the unit may load again even when the ad itself has to stay.
    m_unitOnScreen.clear();
    if (!CanClearAd()) {
        LogAds(m_traits.cannotClear);
        return;
    }
    LogAds(m_traits.attemptCompleted);
    // The old record names the unit to clear, so it is read before m_current is replaced. A record
    // without info clears no unit.
    if (const auto& shown = m_current->GetImpressionData()) {
        m_waterfall.ClearWaterfallIndex(shown->adUnitIdentifier);
    }
    m_current = NewImpressionRecord();
    m_waterfall.UpdateBestWaterfallIndex();
}

// Location and cost are those of the present showing, so it has to be called before
// AdAttemptCompleted puts a fresh record in place.
CoreAdImpressionData FullScreenAdLifeCycle::DescribeCurrentAd(std::string identifier) const
{
    return {
        .adUnitIdentifier = std::move(identifier),
        .adUnitType = "",
        .location = m_currentAdLocation,
        .cost = std::optional<float>(m_current->GetRevenue()),
    };
}

} // namespace VXAds
