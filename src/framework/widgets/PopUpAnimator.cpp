/*
 * Plays a pop-up's intro and outro by running a fade and a scale side by side, on whichever of the
 * two objects is set. m_animating admits one animation at a time; Complete frees it 0.2 s after
 * the start, then runs the callback and sends the event.
 */
#include "framework/widgets/PopUpAnimator.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/timing/CoroutineUtils.h"

namespace VXGameCore {
namespace {

/// The intro is reported a little early, while the panel is still settling.
constexpr float COMPLETION_TIME = 0.2f;

} // namespace

void PopUpAnimator::Start()
{
    if (m_fadeObject) {
        m_fadeObject->SetAlpha(0);
    }
    if (m_scaleObject) {
        m_scaleObject->SetLocalScale(Vec3(0));
    }
    // The hiding above has to come first, because the intro starts from the current alpha and
    // scale.
    if (m_introOnStart) {
        PlayIntro();
    }
}

void PopUpAnimator::PlayIntro(Callback onIntroCompleteCallback)
{
    m_introCompleteCallback = std::move(onIntroCompleteCallback);
    if (!m_animating) {
        m_animating = StartRoutine(Intro());
    }
}

void PopUpAnimator::PlayOutro(Callback onOutroCompleteCallback)
{
    m_outroCompleteCallback = std::move(onOutroCompleteCallback);
    if (!m_animating) {
        m_animating = StartRoutine(Outro());
    }
}

Routine PopUpAnimator::Intro()
{
    FadeObjectToValue(1, ANIM_TIME_INTRO);
    ScaleObjectToValue(Vec3(1), ANIM_TIME_INTRO, Ease::OUT_BACK);
    co_await Seconds(COMPLETION_TIME);
    Complete(m_introCompleteCallback, m_introCompleteEvent);
}

Routine PopUpAnimator::Outro()
{
    FadeObjectToValue(0, ANIM_TIME_OUTRO);
    ScaleObjectToValue(Vec3(0), ANIM_TIME_OUTRO, Ease::IN_SINE);
    co_await Seconds(COMPLETION_TIME);
    Complete(m_outroCompleteCallback, m_outroCompleteEvent);
}

void PopUpAnimator::FadeObjectToValue(float value, float time)
{
    if (m_fadeObject) {
        StartRoutine(
            CoroutineUtils::LerpAlpha(m_fadeObject, m_fadeObject->GetAlpha(), value, time));
    }
}

void PopUpAnimator::ScaleObjectToValue(Vec3 value, float time, Ease ease)
{
    if (m_scaleObject) {
        // OUT_BACK runs past its end value before it settles, so the scale must be free to exceed
        // 1; clamping would cut that overshoot off.
        StartRoutine(CoroutineUtils::ScaleTo(m_scaleObject, m_scaleObject->GetLocalScale(), value,
            time, { .ease = ease, .clamp = false }));
    }
}

void PopUpAnimator::Complete(Callback callback, const ActionList& event)
{
    // Freed before the callback runs, so that the callback can start the other animation. The
    // callback arrives by value, so a request that replaces the stored one leaves the running one
    // intact.
    m_animating = {};
    CallIfSet(callback);
    event.Send();
}

} // namespace VXGameCore
