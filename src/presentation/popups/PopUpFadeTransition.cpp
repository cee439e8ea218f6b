/*
 * Runs the curtain in two ways: DoFadeIn and DoFadeOut interpolate the alpha of the canvas group,
 * while DoFade leaves the motion to the animator. Either way out ends in Finish, which runs the
 * caller's callback and then closes the pop-up.
 */
#include "presentation/popups/PopUpFadeTransition.h"

#include "core/animation/UIAnimator.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/timing/CoroutineUtils.h"

void PopUpFadeTransition::DoFadeIn(Callback callback, float transitionTime)
{
    // Each direction takes half of the total, 0.5 s by default. The cover goes on before the
    // callback, so what the callback brings up starts out hidden.
    Fade(0, 1, transitionTime / 2, [this, callback] {
        Cover(Underneath::HIDDEN);
        CallIfSet(callback);
    });
}

void PopUpFadeTransition::DoFadeOut(Callback callback, float transitionTime)
{
    StartRoutine(Lift(std::move(callback), transitionTime / 2));
}

Routine PopUpFadeTransition::Lift(Callback callback, float seconds)
{
    for (const Underneath underneath : FRAMES_BEFORE_LIFTING) {
        co_await NextFrame();
        Cover(underneath);
    }
    // Gives the last entry of the list a frame of its own before the cover comes off.
    co_await NextFrame();
    Cover(std::nullopt);
    Fade(1, 0, seconds, [this, callback] { Finish(callback); });
}

void PopUpFadeTransition::Cover(std::optional<Underneath> underneath)
{
    const bool isClosed = GetComponent<CanvasGroup>()->GetAlpha() >= 1;
    GetComponent<Canvas>()->SetCover(isClosed ? underneath : std::nullopt);
}

void PopUpFadeTransition::Fade(float from, float to, float seconds, Callback callback)
{
    StartRoutine(CoroutineUtils::LerpAlpha(GetComponent<CanvasGroup>(), from, to, seconds,
        { .ease = Ease::IN_OUT_SINE, .finishedCallback = std::move(callback) }));
}

void PopUpFadeTransition::DoFade(Callback afterFadeIn, Callback finished)
{
    // Tests and sets the flag in one step. A refused call drops both of its callbacks.
    if (std::exchange(m_doingFade, true)) {
        return;
    }
    const Callback onFadedOut = Bind(this, [this, finished] {
        m_animator->PlayAnimation(ANIM_IDLE);
        m_doingFade = false;
        Finish(finished);
    });
    m_animator->PlayAnimation(ANIM_FADEIN, Bind(this, [this, afterFadeIn, onFadedOut] {
        CallIfSet(afterFadeIn);
        m_animator->PlayAnimation(ANIM_FADEOUT, onFadedOut);
    }));
}

void PopUpFadeTransition::Finish(const Callback& callback)
{
    // Left open by a failure, the unseen curtain would stop every touch.
    Guard("finished step", [&] { CallIfSet(callback); });
    Close();
}
