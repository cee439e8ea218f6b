#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>

class Button;
class Text;
class UIAnimator;

namespace VXZindle {
struct VideoRewardButtonSettings;
}

/// The buttons under an amount of money: one collects it, and one doubles it for a video, or
/// triples it for a player who has passed up the double often enough. Each appears after its own
/// delay. The caller pays.
class VideoEarningsButtons : public BaseBehaviour {
public:
    /// The value is the multiplier.
    enum class ButtonTypePressed { COLLECT = 1, DOUBLE, TRIPLE };

    using ClickedCallback = std::function<void(ButtonTypePressed button)>;
    using SuccessCallback = std::function<void(ButtonTypePressed button, int multiplier)>;

    /// `onButtonClicked` hears every press. `onVideoSuccess` ends the flow, after a collect too. A
    /// claim delay above 0, in seconds, takes the place of the settings' delay of the collect
    /// button.
    void Config(int64_t amount, const VXZindle::VideoRewardButtonSettings& settings,
        ClickedCallback onButtonClicked, SuccessCallback onVideoSuccess, bool forceTriple = false,
        Callback onAdFailed = {}, float claimDelayOverrideSeconds = -1);
    /// These two change no label.
    void Config(int64_t amount, ClickedCallback onButtonClicked);
    void UpdateAmount(int64_t amount) { m_amount = amount; }

    void OnCollectPressed() { Press(ButtonTypePressed::COLLECT); }
    void OnDoublePressed() { Press(ButtonTypePressed::DOUBLE); }
    void OnTriplePressed() { Press(ButtonTypePressed::TRIPLE); }

    ButtonTypePressed VideoRewardTryingToShow() const { return m_videoRewardTryingToShow; }
    static bool HasInternetConnection();

    void CheckContent() const override;

private:
    struct ButtonConfig {
        Ref<UIAnimator> m_anim;
        Ref<Text> m_text;
        Ref<Button> m_button;
        Ref<SceneObject> m_visual;

        void Show() const;
        void Hide() const { m_visual->SetActive(false); }
        void SetButtonText(std::string_view key, int64_t amount) const;

        FIELDS(m_anim, m_text, m_button, m_visual);
    };

    Routine OfferVideo(bool forceTriple);
    Routine OfferCollect(float delay);
    void Press(ButtonTypePressed button);
    /// What ends the flow. It holds no reference to these buttons, which a video may outlast.
    Callback MakeFinish(ButtonTypePressed button) const;

    ButtonConfig m_doubleButton;
    ButtonConfig m_tripleButton;
    ButtonConfig m_collectButton;

    std::shared_ptr<const VXZindle::VideoRewardButtonSettings> m_settings;
    int64_t m_amount = 0;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::DOUBLE;
    ClickedCallback m_onButtonClicked;
    SuccessCallback m_videoSuccess;
    Callback m_onAdFailed;

    COMPONENT(VideoEarningsButtons, BaseBehaviour, m_doubleButton, m_tripleButton, m_collectButton);
    METHODS(OnCollectPressed, OnDoublePressed, OnTriplePressed);
};
