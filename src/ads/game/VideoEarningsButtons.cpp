/*
 * Offers a collect button and one video button, each revealed by its own routine after a delay.
 * Config stores the amount, settings and callbacks before starting those routines, which read
 * them. A press reports the click first, then either finishes at once or asks for a rewarded video
 * whose success runs the same finishing callback. A saved count for each kind of earnings decides
 * between double and triple, and the finishing callback updates it.
 */
#include "ads/game/VideoEarningsButtons.h"

#include "core/animation/UIAnimator.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/phone/Reachability.h"
#include "settings/tuning/GameplaySettings.h"

using VXZindle::VideoRewardButtonSettings;

namespace {

/// How often the double was passed up, for each kind of earnings.
constexpr std::string_view IGNORE_COUNT_KEY = "double_button_ignore_count";

float WholeSeconds(int64_t milliseconds)
{
    // Integer division drops the fraction: 1500 milliseconds become 1 second, and 999 become 0.
    const int64_t seconds = milliseconds / 1000;
    return static_cast<float>(seconds);
}

} // namespace

void VideoEarningsButtons::ButtonConfig::Show() const
{
    m_visual->SetActive(true);
    m_button->SetInteractable(true);
    if (m_anim) {
        m_anim->PlayAnimation("Appear");
    }
}

void VideoEarningsButtons::ButtonConfig::SetButtonText(std::string_view key, int64_t amount) const
{
    if (m_text) {
        m_text->SetText(Vexmoor::GetLocalisedText(key, { VXCore::MoneyText(amount) }));
    }
}

void VideoEarningsButtons::CheckContent() const
{
    // Show and Hide use the visual, and Show the button, without a null test. The text and the
    // animator may be absent.
    for (const ButtonConfig& config : { m_doubleButton, m_tripleButton, m_collectButton }) {
        if (!config.m_button || !config.m_visual) {
            throw ContentError("each of the three buttons needs its button and its visual");
        }
    }
}

bool VideoEarningsButtons::HasInternetConnection()
{
    return platform::Get().Network().IsReachable();
}

void VideoEarningsButtons::Config(int64_t amount, const VideoRewardButtonSettings& settings,
    ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple,
    Callback onAdFailed, float claimDelayOverrideSeconds)
{
    Config(amount, std::move(onButtonClicked));
    // Keeps a copy, so the caller's settings need not outlive this call.
    m_settings = std::make_shared<const VideoRewardButtonSettings>(settings);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // Ends the offers of an earlier Config, which could otherwise reveal a button after its old
    // delay.
    StopAllRoutines();
    StartRoutine(OfferVideo(forceTriple));
    StartRoutine(OfferCollect(claimDelayOverrideSeconds > 0
            ? claimDelayOverrideSeconds
            : WholeSeconds(settings.collectButtonDelayTime)));
}

void VideoEarningsButtons::Config(int64_t amount, ClickedCallback onButtonClicked)
{
    m_amount = amount;
    m_onButtonClicked = std::move(onButtonClicked);
}

Routine VideoEarningsButtons::OfferVideo(bool forceTriple)
{
    // Both are hidden first, since a repeated Config may switch from one to the other.
    m_doubleButton.Hide();
    m_tripleButton.Hide();
    co_await RealSeconds(WholeSeconds(m_settings->doubleTripleButtonDelayTime));

    const int ignored = Vexmoor::GetInt(IGNORE_COUNT_KEY, 0, m_settings->earningsType);
    // With a target of 3, a count of 2 offers the double and a count of 3 the triple.
    const bool isTriple = forceTriple || ignored >= m_settings->ignoreDoubleTargetShowTriple;
    m_videoRewardTryingToShow = isTriple ? ButtonTypePressed::TRIPLE : ButtonTypePressed::DOUBLE;
    Vexmoor::IncreaseRewardAdOfferedCount();
    const ButtonConfig& button = isTriple ? m_tripleButton : m_doubleButton;
    button.SetButtonText(isTriple ? "Generic.TripleButton" : "Generic.DoubleButton", m_amount);
    button.Show();
}

Routine VideoEarningsButtons::OfferCollect(float delay)
{
    m_collectButton.Hide();
    m_collectButton.SetButtonText("Generic.CollectButton", m_amount);
    co_await RealSeconds(delay);
    m_collectButton.Show();
}

void VideoEarningsButtons::Press(ButtonTypePressed button)
{
    // Collecting works offline. A video press without a connection stops here, before the click
    // callback, so a caller that pays on the click pays nothing and the player can press again.
    if (button != ButtonTypePressed::COLLECT && !HasInternetConnection()) {
        Vexmoor::ShowPopUpInfo({});
        return;
    }
    CallIfSet(m_onButtonClicked, button);
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().ButtonPositive);
    // After the short Config alone there are no settings, and a press ends with the callback and
    // the sound.
    if (!m_settings) {
        return;
    }
    switch (button) {
    case ButtonTypePressed::COLLECT:
        MakeFinish(button)();
        break;
    case ButtonTypePressed::DOUBLE:
        Vexmoor::ShowRewardAd(m_settings->adLocationDouble, MakeFinish(button), m_onAdFailed);
        break;
    case ButtonTypePressed::TRIPLE:
        // The press itself clears the count, whether or not the video is then watched to its end.
        Vexmoor::SetInt(IGNORE_COUNT_KEY, 0, m_settings->earningsType);
        Vexmoor::ShowRewardAd(m_settings->adLocationTriple, MakeFinish(button), m_onAdFailed);
        break;
    }
}

Callback VideoEarningsButtons::MakeFinish(ButtonTypePressed button) const
{
    // Depends on which video was offered, not on which button was pressed: collecting while the
    // triple is on offer can reset the count too. Settings must be present here, which Press has
    // checked.
    const bool resetsCount = m_videoRewardTryingToShow == ButtonTypePressed::TRIPLE
        && m_settings->resetDoubleIgnoreCount;
    return
        [button, resetsCount, earningsType = m_settings->earningsType, success = m_videoSuccess] {
            // While the double is on offer, a collect raises the count by one, and taking the
            // double leaves it unchanged.
            if (resetsCount) {
                Vexmoor::SetInt(IGNORE_COUNT_KEY, 0, earningsType);
            } else if (button != ButtonTypePressed::DOUBLE) {
                Vexmoor::IncrementAndSetInt(IGNORE_COUNT_KEY, 0, earningsType);
            }
            // The enum's value is the multiplier, so DOUBLE passes 2 and COLLECT passes 1.
            CallIfSet(success, button, static_cast<int>(button));
        };
}
