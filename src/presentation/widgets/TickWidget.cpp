/*
 * Plays a tick's animation once, after an optional delay; a request made while the widget is
 * inactive is stored and started by `OnEnable`.
 */
#include "presentation/widgets/TickWidget.h"

#include "core/animation/AnimatorHelper.h"

void TickWidget::OnEnable()
{
    if (m_initialised) {
        StartRoutine(Tick());
    }
}

void TickWidget::PlayTickAnimation(float delay, bool animate)
{
    m_animate = animate;
    m_delay = animate ? delay : 0;
    m_initialised = true;
    if (IsActiveAndEnabled()) {
        StartRoutine(Tick());
    }
}

Routine TickWidget::Tick()
{
    co_await Seconds(m_delay);
    // Repeated requests or enabling can leave several routines waiting; the first to get here
    // plays, and the rest find the flag set.
    if (!std::exchange(m_animPlaying, true)) {
        m_animatorHelper->Play(
            m_animate ? ANIM_CLIPBOARD_CHECKMARK_INTRO : ANIM_CLIPBOARD_CHECKMARK_ON);
    }
}
