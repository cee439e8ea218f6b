/*
 * Runs the pop-up that precedes an interstitial: it works out the rewards, picks the buttons from
 * the settings and then plays either the interstitial or a rewarded video. The interstitial's show
 * handler doubles as the mark that no choice has been made; whichever path takes it first shuts
 * out the other. Rewards are fixed when the pop-up is initialised and are paid from copies, as the
 * pop-up may be gone by then.
 */
#include "ads/ui/AdBreakPopup.h"

#include "ads/events/AdEvents.h"
#include "ads/shared/AdsContext.h"
#include "core/facade/AdsAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "core/localisation/TextWrapper.h"
#include "engine/ui/Image.h"
#include "framework/bank/BaseBank.h"

using VXCore::Zuvadiri;

namespace VXAds {
namespace {

/// Both the placement of the video and the context of the payment.
constexpr char AD_BREAK_POPUP[] = "ad_break_popup";

Ref<VXGameCore::BaseBank> Bank()
{
    return Zuvadiri::GameCore()->Bank().BaseBank();
}

/// To the nearest ten.
float ShareOf(int64_t balance, float percentage, int minimum)
{
    // With a balance of 12340 and 5 per cent, 617 becomes 62 tens, so 620. The minimum is applied
    // after the rounding and is not rounded itself: 625 would win over 620 as it stands.
    const float share = Maths::Round(percentage * static_cast<float>(balance) / 100 / 10) * 10;
    return std::max(share, static_cast<float>(minimum));
}

void GiveAdWatchedReward(std::optional<float> reward)
{
    // Nothing was offered, so neither the payment nor the event of a finished break takes place.
    if (!reward) {
        return;
    }
    const auto amount = Maths::Saturate<int64_t>(*reward);
    LogAds("[ad_break_popup] Reward earned : {0}", amount);
    AdEvents::SendAdBreakFinished(amount);
    Bank()->AddMoney(amount, AD_BREAK_POPUP, "collect", Bank()->GetGameRewardCurrencyID());
}

RoutineWait RealMilliseconds(int64_t milliseconds)
{
    // Divided as a float to keep the fraction: 1500 gives 1.5 seconds.
    return RealSeconds(static_cast<float>(milliseconds) / 1000);
}

} // namespace

void AdBreakPopup::CheckContent() const
{
    // The other methods use these members without a null check.
    if (!m_rewardButton || !m_noThanksButton || !m_collectButton
        || !m_interstitialRewardCoinDisplayUI || !m_interstitialRewardText || !m_rvRewardText
        || !m_noThanksRewardText || !m_collectButtonText || !m_adBreakPopUpBackgroundImage) {
        throw ContentError("every button, text and image of it must be set");
    }
}

void AdBreakPopup::Initialize(Callback showHandler, Callback rewardCallback)
{
    m_interstitialAdShowHandler = std::move(showHandler);
    m_rewardAdCallback = std::move(rewardCallback);
    const auto ads = GetAdsSettings();
    const Settings settings = ads ? ads->BreakPopup() : Settings();
    SetBackground(settings);
    SetEarningsText(settings);
    LogAds("[ad_break_popup] Showing Ad break Popup");

    // Three cases: a video offer shows the video button, and No Thanks later; otherwise either
    // setting shows the collect button and waits for the player; with both off the interstitial
    // plays by itself. A video option without rewards falls into the second case.
    const bool waitsForButton = settings.enableCollectButton || settings.enableRVOption;
    const bool offersVideo = settings.enableRVOption && !settings.noRewardOffered;
    m_interstitialRewardCoinDisplayUI->SetActive(!settings.noRewardOffered && !offersVideo);
    m_rewardButton->SetActive(offersVideo);
    m_noThanksButton->SetActive(false);
    m_collectButton->SetActive(waitsForButton && !offersVideo);
    m_collectButtonText->SetText(Vexmoor::GetLocalisedText(
        settings.noRewardOffered ? "AdBreakPopup.ContinueButton" : "AdBreakPopup.CollectButton"));

    if (offersVideo) {
        StartRoutine(ShowNoThanks(settings.delayUntilNoThanksMs));
    } else if (!waitsForButton) {
        StartRoutine(Autoplay(settings.autoplayIntAfterMs));
    }
}

void AdBreakPopup::SetBackground(const Settings& settings)
{
    // The setting is the bare digits: one that brings its own "#" is not read.
    if (const auto colour = Colour::FromHex("#" + settings.backgroundColorHexCode)) {
        // The setting acts as opacity: 100 gives alpha 1, 25 gives 0.25, and 150 is clamped to 1.
        // A colour that cannot be read leaves the image as it was.
        m_adBreakPopUpBackgroundImage->SetColour(colour->WithAlpha(
            Maths::Clamp01(static_cast<float>(settings.backgroundTransparency) / 100)));
    }
}

void AdBreakPopup::SetEarningsText(const Settings& settings)
{
    if (settings.noRewardOffered) {
        return;
    }
    const int64_t balance = Bank()->FetchCurrentMoney(Bank()->GetGameRewardCurrencyID());
    LogAds("[ad_break_popup] Current money :{0}", balance);
    m_moneyEarnedInt = ShareOf(balance, settings.rewardPercentageInt, settings.minRewardAmountInt);
    m_moneyEarnedRV = ShareOf(balance, settings.rewardPercentageRV, settings.minRewardAmountRV);
    const std::string interstitialReward =
        VXCore::MoneyText(Maths::Saturate<int64_t>(*m_moneyEarnedInt));
    m_interstitialRewardText->SetText(interstitialReward);
    m_noThanksRewardText->SetText(interstitialReward);
    m_rvRewardText->SetText(VXCore::MoneyText(Maths::Saturate<int64_t>(*m_moneyEarnedRV)));
}

Routine AdBreakPopup::Autoplay(int64_t delayMs)
{
    LogAds("[ad_break_popup] Waiting for End of frame to show interstitial");
    co_await EndOfFrame();
    LogAds("[ad_break_popup] Ad break popup is fully visible, now we can show interstitial");
    co_await RealMilliseconds(delayMs);
    ShowInterstitial();
}

Routine AdBreakPopup::ShowNoThanks(int64_t delayMs)
{
    co_await RealMilliseconds(delayMs);
    m_noThanksButton->SetActive(true);
}

void AdBreakPopup::ShowInterstitial()
{
    if (const Callback show = std::exchange(m_interstitialAdShowHandler, {})) {
        // Copied before show(), which may take the pop-up down; no member is read after it.
        const std::optional<float> reward = m_moneyEarnedInt;
        show();
        GiveAdWatchedReward(reward);
    }
}

void AdBreakPopup::OnRewardAdButtonPressed()
{
    // Taking the handler without calling it shuts out the interstitial and makes a second press do
    // nothing.
    if (!std::exchange(m_interstitialAdShowHandler, {})) {
        return;
    }
    // A video that was watched is paid even if the pop-up is gone by then.
    Zuvadiri::Ads()->ShowRewardAd(AD_BREAK_POPUP,
        [reward = m_moneyEarnedRV, finish = Bind(this, &AdBreakPopup::OnRewardAdFinished)](
            VideoResult result) mutable {
            Vexmoor::ExplainFailedVideo(result);
            if (result == VideoResult::Finished) {
                GiveAdWatchedReward(reward);
            }
            // Runs for any result, so a skipped or failed video closes the pop-up too, unpaid.
            finish();
        });
}

void AdBreakPopup::OnRewardAdFinished()
{
    // Moved out first, because Dismiss empties the member.
    const Callback callback = std::move(m_rewardAdCallback);
    Dismiss();
    CallIfSet(callback);
}

void AdBreakPopup::Dismiss()
{
    // Emptied so that a late press or a pending Autoplay starts nothing while the pop-up closes.
    m_interstitialAdShowHandler = {};
    m_rewardAdCallback = {};
    Close(true);
}

} // namespace VXAds
