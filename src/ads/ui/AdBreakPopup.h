#pragma once

#include "core/popups/PopUpBase.h"
#include "settings/adapters/AdsAdapter.h"

class Image;

namespace VXCore {
class TextWrapper;
}

namespace VXAds {

/// Announces an interstitial and pays a share of the player's money for it. By the settings it
/// starts the ad by itself, waits for a button, or offers a rewarded video that pays more.
class AdBreakPopup : public VXCore::PopUpBase {
public:
    /// One of the two is called, once: `showHandler` to show the interstitial, or `rewardCallback`
    /// when the player chose the video and that is over.
    void Initialize(Callback showHandler, Callback rewardCallback);
    /// Closes it, and neither is called.
    void Dismiss();

    void OnRewardAdButtonPressed();
    void OnNoThanksButtonPressed() { ShowInterstitial(); }
    void OnCollectButtonPressed() { ShowInterstitial(); }

    /// Without it the request would never end.
    bool AllowHardBackButtonPress() const override { return false; }
    void CheckContent() const override;

private:
    using Settings = VXGameSettings::AdsBreakPopup;

    void SetBackground(const Settings& settings);
    void SetEarningsText(const Settings& settings);
    Routine Autoplay(int64_t delayMs);
    Routine ShowNoThanks(int64_t delayMs);
    void ShowInterstitial();
    void OnRewardAdFinished();

    Ref<SceneObject> m_rewardButton;
    Ref<SceneObject> m_noThanksButton;
    Ref<SceneObject> m_collectButton;
    Ref<SceneObject> m_interstitialRewardCoinDisplayUI;
    Ref<VXCore::TextWrapper> m_interstitialRewardText;
    Ref<VXCore::TextWrapper> m_rvRewardText;
    Ref<VXCore::TextWrapper> m_noThanksRewardText;
    Ref<VXCore::TextWrapper> m_collectButtonText;
    Ref<Image> m_adBreakPopUpBackgroundImage;

    /// Empty once the player has chosen.
    Callback m_interstitialAdShowHandler;
    Callback m_rewardAdCallback;
    /// None when no reward is offered.
    std::optional<float> m_moneyEarnedInt;
    std::optional<float> m_moneyEarnedRV;

    COMPONENT(AdBreakPopup, PopUpBase, m_rewardButton, m_noThanksButton, m_collectButton,
        m_interstitialRewardCoinDisplayUI, m_interstitialRewardText, m_rvRewardText,
        m_noThanksRewardText, m_collectButtonText, m_adBreakPopUpBackgroundImage);
    METHODS(OnRewardAdButtonPressed, OnNoThanksButtonPressed, OnCollectButtonPressed);
};

} // namespace VXAds
