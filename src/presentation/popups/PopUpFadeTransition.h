#pragma once

#include "core/popups/PopUpBase.h"
#include "engine/ui/Canvas.h"

#include <array>

/// The curtain of a fade transition. The canvas group of its object carries its alpha. Closed, it
/// hides the whole screen, so that nothing under it is drawn; before it lifts it stays closed for a
/// few frames more, in which the interface that came up behind it is made ready unseen.
class PopUpFadeTransition : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/PopUpFadeTransition";
    /// In and out together.
    static constexpr float TRANSITION_TIME = 1;
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_FADEIN = "FadeIn";
    static constexpr std::string_view ANIM_FADEOUT = "FadeOut";

    void DoFadeIn(Callback callback, float transitionTime = TRANSITION_TIME);
    /// Lifts the curtain once the frames of `FRAMES_BEFORE_LIFTING` have passed, and closes the
    /// pop-up after the callback.
    void DoFadeOut(Callback callback, float transitionTime = TRANSITION_TIME);
    /// Both, played by the animator. Ignored while it runs.
    void DoFade(Callback afterFadeIn, Callback finished);

    /// Closing the curtain early would drop the steps that wait for it.
    bool AllowHardBackButtonPress() const override { return false; }

    /// What each frame after the call to `DoFadeOut` draws under the closed curtain. Scenes asked
    /// for by the step behind it load in the first; the first sight of what they bring costs too
    /// much for one frame, so its text is set in the second and its pictures are sent in the third.
    static constexpr std::array FRAMES_BEFORE_LIFTING {
        Underneath::HIDDEN,
        Underneath::PREPARED,
        Underneath::DRAWN,
    };

private:
    void Fade(float from, float to, float seconds, Callback callback);
    Routine Lift(Callback callback, float seconds);
    /// Only while nothing shows through.
    void Cover(std::optional<Underneath> underneath);
    void Finish(const Callback& callback);

    Ref<UIAnimator> m_animator;
    bool m_doingFade = false;

    COMPONENT(PopUpFadeTransition, PopUpBase, m_animator);
};
