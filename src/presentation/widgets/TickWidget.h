#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// The tick of a checklist, which is made once. Asked for while it is switched off, it waits.
class TickWidget : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_CLIPBOARD_CHECKMARK_INTRO = "Clipboard-CheckMark-Intro";
    static constexpr std::string_view ANIM_CLIPBOARD_CHECKMARK_ON = "Clipboard-CheckMark-On";

    void OnEnable() override;
    /// Without `animate` the tick is simply there, and `delay` does not count.
    void PlayTickAnimation(float delay, bool animate);

private:
    Routine Tick();

    Ref<AnimatorHelper> m_animatorHelper;
    float m_delay = 0;
    bool m_animate = false;
    bool m_initialised = false;
    bool m_animPlaying = false;

    COMPONENT(TickWidget, BaseBehaviour, m_animatorHelper);
    METHODS(PlayTickAnimation);
};
