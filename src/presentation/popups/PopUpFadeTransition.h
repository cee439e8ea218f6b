#pragma once

#include "core/popups/PopUpBase.h"

/// The curtain of a fade transition. The canvas group of its object carries its alpha.
class PopUpFadeTransition : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpFadeTransition";
    /// In and out together.
    static constexpr float TRANSITION_TIME = 1;
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";

    void DoFadeIn(Callback callback, float transitionTime = TRANSITION_TIME);
    /// Closes the pop-up after the callback.
    void DoFadeOut(Callback callback, float transitionTime = TRANSITION_TIME);
    /// Both, played by the animator. Ignored while it runs.
    void DoFade(Callback afterFadeIn, Callback finished);

    /// Closing the curtain early would drop the steps that wait for it.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void Fade(float from, float to, float seconds, Callback callback);
    void Finish(const Callback& callback);

    Ref<UIAnimator> m_animator;
    bool m_doingFade = false;

    COMPONENT(PopUpFadeTransition, PopUpBase, m_animator);
};
