/*
 * Takes each interstitial request from the game through pacing, an optional ad-break pop-up and
 * the provider's ad to the caller's callback. RequestInterstitial ends whatever request is still
 * open, then either refuses the new one or leads to ShowInterstitialAd, directly or through the
 * pop-up. The providers' events close the request, and a finished ad may first be followed by a
 * second one for the same location. One request is open at a time, held in m_adCallback,
 * m_currentAdLocation and m_adBreakPopup, and EndRequest is where its callback is run.
 */
#include "ads/systems/AdSystemInterstitials.h"

#include "ads/events/AdEvents.h"
#include "ads/manager/AdsInterface.h"
#include "ads/shared/AdsContext.h"
#include "analytics/crash/FirebaseAdsTracker.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Log.h"
#include "framework/events/GameCoreEvents.h"

using VXGameCore::GameCoreEvents;

namespace VXAds {
namespace {

constexpr char SPLASH_LOCATION[] = "splash_interstitial";
constexpr std::string_view AD_SHOWING_ALREADY = "AD_SHOWING_ALREADY";

} // namespace

void AdSystemInterstitials::InitialiseProviders(const ProviderList& providers)
{
    AddToWaterfall<AdsProviderInterstitialWaterfall>(providers);
}

const std::vector<std::string>& AdSystemInterstitials::GetWaterfallFromAdsPlacementProvider(
    const VXGameSettings::AdsPlacementProviderWaterfallAdapter& placementProviders) const
{
    return placementProviders.interstitial;
}

void AdSystemInterstitials::DealProviderAd()
{
    std::ranges::for_each(GetWaterfallProviders(), &AdsProviderBase::DealInterstial);
}

void AdSystemInterstitials::OnInitialised()
{
    using Self = AdSystemInterstitials;
    // Exists only from here on, which is why the methods that use it check m_initialised first.
    m_adsCoolDownManager.emplace();
    GameCoreEvents::GameStageStarted.Subscribe(this, &Self::OnGameStarted);
    AdsProviderBase::OnInterstitialAdLoadFailedEvent.Subscribe(this, &Self::OnLoadFailed);
    AdsProviderBase::OnInterstitialAdShowFailedEvent.Subscribe(this, &Self::OnShowFailed);
    AdsProviderBase::OnInterstitialAdFinishedEvent.Subscribe(this, &Self::AdFinishedEvent);
    AdsProviderBase::OnInterstitialAdReadyEvent.Subscribe(this, [this] {
        LogAds("Interstitial Ad - ready event");
        TryShowSplashAd();
    });
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Subscribe(
        this, [] { LogAds("Interstitial Ad - show success event"); });
    AdsProviderBase::OnInterstitialAdClickedEvent.Subscribe(this, [this](const std::string&) {
        LogAds("Interstitial Ad - clicked event, location: {0}", m_currentAdLocation);
        SendOrlithAdEvent(AdInteraction::CLICKED);
    });
    AdsProviderBase::OnInterstitialAdStartedEvent.Subscribe(
        this, [this](const CoreAdImpressionData&) {
            LogAds("Interstitial Ad - started event ");
            OnAdStarted();
        });
    m_currentProviderInUse = GetWinningProviderToUse();
}

bool AdSystemInterstitials::CanShowInterstitial(const std::string& location, bool skipCoolDown)
{
    // Never the second of a double: that is asked for by this system alone.
    const InterstitialOpportunity opportunity { .location = location,
        .skipCooldown = skipCoolDown };
    // Asks pacing without the revenue or the fill of a loaded ad, so a request made after a
    // positive answer can still be refused.
    return m_initialised && m_adsEnabled
        && m_adsCoolDownManager->CanShowInterstitialAtLocation(opportunity).IsAllowed();
}

void AdSystemInterstitials::TryToShowInterstitial(
    std::string location, Callback callback, bool skipCoolDown)
{
    RequestInterstitial(std::move(location), std::move(callback), skipCoolDown, false);
}

void AdSystemInterstitials::RequestInterstitial(
    std::string location, Callback callback, bool skipCoolDown, bool isConsecutiveAd)
{
    LogAds("TryToShowInterstitial() location: {0}", location);
    // The callback of the request that ends here may make another. An ad of it that is still on
    // the screen stays showing, so that this request is refused rather than open an ad break that
    // has nothing to show.
    do {
        // Runs at least once, so that a pop-up left over from a request without a callback is
        // dismissed too.
        EndRequest();
    } while (m_adCallback);

    m_currentAdLocation = std::move(location);
    m_adCallback = std::move(callback);
    m_isSecondOfDouble = isConsecutiveAd;
    m_currentProviderInUse = GetWinningProviderToUse();
    const bool isReady = IsProviderReady();
    LogAds("TryToShowInterstitial() adsEnabled: {0} providerReady: {1} initialised: {2}",
        m_adsEnabled, isReady, m_initialised);
    if (!m_initialised) {
        // The callback runs even though nothing was shown, so the caller is not left waiting. No
        // cause is reported in this case.
        EndRequest();
        return;
    }

    // Begins as a refusal, which only the answer of the pacing replaces.
    PacingAnswer answer { "ADS_NOT_ENABLED" };
    if (m_adsEnabled) {
        answer = m_adsCoolDownManager->CanShowInterstitialAtLocation({
            .location = m_currentAdLocation,
            .isConsecutiveAd = isConsecutiveAd,
            .loadedAdRevenue = isReady ? GetLoadedAdRevenue() : 0,
            .isProviderNoFill = !isReady,
            .skipCooldown = skipCoolDown,
        });
    }
    if (IsAdShowing()) {
        // Replaces any cause that pacing gave, and turns down a request that pacing would have let
        // through.
        answer.rejectionCause = AD_SHOWING_ALREADY;
    }
    if (!answer.IsAllowed()) {
        Refuse(answer.rejectionCause, "");
        return;
    }
    CheckProbabilityForConsecutiveAd();
    // True means that the pop-up is up and will itself call ShowInterstitialAd later.
    if (!ShowAdBreakPopup(answer.canShowAdBreakPopup, isReady)) {
        ShowInterstitialAd();
    }
}

bool AdSystemInterstitials::IsProviderReady() const
{
    return m_currentProviderInUse && m_currentProviderInUse->IsInterstitialReady();
}

// Needs a current provider, so it is called only once IsProviderReady has said yes. A missing ad
// or revenue counts as 0.
double AdSystemInterstitials::GetLoadedAdRevenue() const
{
    const auto ad = m_currentProviderInUse->GetCoreInterstitialImpressionData();
    return ad ? ad->revenue.value_or(0) : 0;
}

void AdSystemInterstitials::CheckProbabilityForConsecutiveAd()
{
    // Cleared first, so that the outcome for an earlier request does not survive when the settings
    // are missing.
    m_showConsecutiveAd = false;
    const auto ads = GetAdsSettings();
    if (!ads) {
        return;
    }
    LogAds("DoubleInt - enableDoubleIntSystem: {0}", ads->interstitial.enableDoubleIntSystem);
    // A double is two ads: the second rolls for no third, though an ad break may show it later.
    if (ads->interstitial.enableDoubleIntSystem && !m_isSecondOfDouble) {
        const float draw = DrawAdsChance();
        const auto& locations = ads->interstitial.locations;
        const auto entry = std::ranges::find_if(locations, [this](const auto& listed) {
            return Strings::Contains(listed.location, m_currentAdLocation);
        });
        // A location that is not listed gets no second ad. With a probability of 0.25 a draw of
        // 0.2 gives a double and one of 0.25 does not; a probability of 0 never does.
        m_showConsecutiveAd = entry != locations.end() && draw < entry->probability;
    }
    LogAds("DoubleInt - TryToShowInterstitial() m_showConsecutiveAd: {0}", m_showConsecutiveAd);
}

// Returns false in every case where no pop-up has opened, and the caller then shows the ad without
// one.
bool AdSystemInterstitials::ShowAdBreakPopup(bool isAllowedHere, bool isProviderReady)
{
    LogAds("[ad_break_popup] Trying to Show Ad Break PopUp");
    if (!isAllowedHere) {
        LogAds("[ad_break_popup] Ad break popup is disabled in game settings");
        return false;
    }
    if (!isProviderReady) {
        LogAds("[ad_break_popup] There is no interstitial to show, Will not show Ad break popup");
        return false;
    }
    if (!m_delegate || !m_delegate->GetAdBreakPopup()) {
        LogAds("[ad_break_popup] The ad-break template was not found in the ads interface");
        return false;
    }
    m_adBreakPopup = VXCore::PopUpBase::ShowPopup<AdBreakPopup>(m_delegate->GetAdBreakPopup());
    if (!m_adBreakPopup) {
        return false;
    }
    // The first callback goes on to the ad, the second ends the request without it.
    m_adBreakPopup->Initialize(Bind(this, &AdSystemInterstitials::ShowInterstitialAd),
        Bind(this, &AdSystemInterstitials::CallInterstitialCallback));
    return true;
}

void AdSystemInterstitials::ShowInterstitialAd()
{
    // Rolls again, and this result replaces the one from RequestInterstitial.
    CheckProbabilityForConsecutiveAd();
    // Either may have changed while the ad-break pop-up was up.
    if (IsAdShowing()) {
        Refuse(AD_SHOWING_ALREADY, "");
    } else if (!IsProviderReady()) {
        Refuse("", NO_FILL);
    } else {
        // Marked as showing before the provider is called, so that an event raised during the call
        // already finds that state.
        BeginShowing();
        m_currentProviderInUse->ShowInterstitial(m_currentAdLocation, Bind(this, [this] {
            SendOrlithAdEvent(AdInteraction::SHOWN, m_currentProviderInUse->GetWaterfallIndex());
        }));
    }
}

void AdSystemInterstitials::Refuse(std::string_view systemCause, std::string_view mediatorCause)
{
    // Reported before the request ends, because the callback may make a new request and so change
    // the location that the report reads.
    SetRejectionCause(systemCause, mediatorCause);
    EndRequest();
}

void AdSystemInterstitials::CallInterstitialCallback()
{
    // Has to come first: the callback may ask for another ad, which would be refused as long as
    // this one counted as showing.
    EndShowing();
    EndRequest();
}

void AdSystemInterstitials::EndRequest()
{
    if (const Ref<AdBreakPopup> popUp = std::exchange(m_adBreakPopup, nullptr)) {
        LogAds("ClearAdBreakPopup - Destroying popup");
        popUp->Dismiss();
    }
    // Taken out of the member before it is called. It therefore runs once at most, and a callback
    // that makes a new request does not have that request's own callback wiped afterwards.
    const Callback callback = std::exchange(m_adCallback, {});
    Log::Guard("the callback of an interstitial", [&] { CallIfSet(callback); });
}

void AdSystemInterstitials::OnClearPopUpClosed()
{
    CallInterstitialCallback();
    if (m_currentProviderInUse) {
        m_currentProviderInUse->ClearInterstitial();
    }
    // Input and sound have waited since the ad started, and nothing else will release them.
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::OnLoadFailed(const std::string& error)
{
    LogAds("Interstitial Ad - load fail event error: {0}", error);
    // While this system's ad is on the screen, a failed load must not end its request, which is
    // still to be closed when the ad finishes. Otherwise the open request ends here, along with
    // any ad-break pop-up.
    if (!IsOwnAdShowing()) {
        CallInterstitialCallback();
    }
}

void AdSystemInterstitials::OnShowFailed(const std::string& error)
{
    LogAds("Interstitial Ad - show fail event, error: {0}", error);
    CallInterstitialCallback();
    AdEvents::SendAdFailedShowEvent();
}

void AdSystemInterstitials::AdFinishedEvent(const std::string&)
{
    LogAds("Interstitial Ad - finished event ");
    SendOrlithAdEvent(AdInteraction::CLOSED);
    VXFirebase::FirebaseAdsTracker::FirebaseAdWatchedEvent();
    Vexmoor::IncrementAndSetInt("interstitials_watched");
    // Copied, since a listener may make a request that replaces m_currentAdLocation, while the
    // events and the second ad all belong to the location of the first.
    const std::string location = m_currentAdLocation;
    Log::Guard("a listener to an interstitial", [&] {
        AdEvents::SendInterstitialAdShownEvent(location);
        AdEvents::SendAdShownEvent(location);
    });

    LogAds("DoubleInt - Try to show second interstitial: {0}", m_showConsecutiveAd);
    if (std::exchange(m_showConsecutiveAd, false)) {
        // Without this the second request would be refused with AD_SHOWING_ALREADY. The callback
        // is moved out of the member and passed along, so that RequestInterstitial does not run it
        // early and the caller hears back once, after the second ad.
        EndShowing();
        // Only the second ad itself is let past the cool-downs of the first: should it be
        // refused, a request that its callback makes is paced like any other.
        RequestInterstitial(location, std::exchange(m_adCallback, {}), false, true);
    } else {
        CallInterstitialCallback();
    }
}

void AdSystemInterstitials::OnGameStarted()
{
    m_isGameStarted = true;
    LogAds("SPLASH - Game has started. No Int on Splash will be shown. ");
    // The flag is never set back, so one start is all that this system needs to hear of.
    GameCoreEvents::GameStageStarted.UnsubscribeAll(this);
}

void AdSystemInterstitials::TryShowSplashAd()
{
    if (CanShowSplashAd()) {
        LogAds("SPLASH - Try show splash ad");
        // Set before the request, so that the attempt counts even if it is refused and a later
        // ready event does not try again.
        m_isSplashAdShowAttempted = true;
        TryToShowInterstitial(SPLASH_LOCATION, {}, true);
    }
}

bool AdSystemInterstitials::CanShowSplashAd()
{
    const auto ads = GetAdsSettings();
    if (m_isSplashAdShowAttempted || !ads) {
        return false;
    }
    const auto& [firstBoot, everyBoots] = ads->interstitial.splashSettings;
    const int boots = GetNumberOfBoots();
    LogAds("SPLASH - showEveryXBoots: {0} - startShowingAfterBoots: {1} - Current Boot: {2} - Is "
           "GameStarted: {3}",
        everyBoots, firstBoot, boots, m_isGameStarted);
    // With firstBoot 3 and everyBoots 2 the ad may show at boots 4, 6 and 8, but not at 3, since 3
    // % 2 is 1. A 0 in either setting turns it off, and the check of everyBoots also keeps the
    // remainder from dividing by zero.
    const bool isBootWithAd =
        everyBoots > 0 && firstBoot > 0 && boots >= firstBoot && boots % everyBoots == 0;
    if (!isBootWithAd || !CanShowInterstitial(SPLASH_LOCATION, true)) {
        return false;
    }
    const Ref<AdsProviderBase> winner = GetWinningProviderToUse();
    return winner && winner->IsInterstitialReady() && !m_isGameStarted && !IsAdShowing();
}

} // namespace VXAds
