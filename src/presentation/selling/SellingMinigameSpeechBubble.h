#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class Text;
class UIWidePlacement;

/// Shows what the customer of the selling stage says. While the customer is out of sight, it turns
/// into a card with their portrait.
class SellingMinigameSpeechBubble : public BaseBehaviour {
public:
    /// Where the speaker is.
    enum class SellingMinigameSpeechOrigin { OnScreen, OffScreen };

    static constexpr std::string_view ANIM_DIALOGUE_INTRO = "Dialogue-Intro";
    static constexpr std::string_view ANIM_DIALOGUE_OUTRO = "Dialogue-Outro";
    static constexpr std::string_view ANIM_TRANSITIONTOONSCREEN = "TransitionToOnScreen";
    static constexpr std::string_view ANIM_TRANSITIONTOOFFSCREEN = "TransitionToOffScreen";

    void Awake() override;

    bool IsShowing() const { return m_isShowing; }
    void ShowText(std::string_view localisationKey);
    /// Changes the words without a new entrance.
    void ResetText(std::string_view localisationKey);
    void Hide();
    void HideImmediate();
    /// A bubble that cannot move calls back at once. With the speaker out of sight, a wide window
    /// has the card aside, out of the way of the shelves.
    void SetSpeechOrigin(SellingMinigameSpeechOrigin origin, Callback onFinished = {});

private:
    bool CanAnimate() const;

    Ref<Text> m_text;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<UIWidePlacement> m_widePlacement;
    bool m_isShowing = false;

    COMPONENT(SellingMinigameSpeechBubble, BaseBehaviour, m_text, m_widePlacement);
};
