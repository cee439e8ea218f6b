/*
 * Fades the object through its canvas group's alpha, and alongside it the colour of the background
 * image if one is set. Fade settles the ease and the duration, LerpVisuals runs the two routines,
 * and the alpha routine carries the completion callback. Hide serves both as the immediate way off
 * and as the end of a fade out.
 */
#include "framework/widgets/FadeWidget.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/timing/CoroutineUtils.h"

namespace VXGameplay {

void FadeWidget::Awake()
{
    Group();
}

void FadeWidget::Start()
{
    // A fade asked for before the start wins over the authored one.
    if (!m_hasFaded) {
        Fade(m_fadeActionOnStart);
    }
}

Ref<CanvasGroup> FadeWidget::Group()
{
    // Fetched on first need, because Fade and Hide may be called before Awake.
    if (!m_canvasGroup) {
        m_canvasGroup = GetObject()->GetOrAddComponent<CanvasGroup>();
    }
    return m_canvasGroup;
}

void FadeWidget::Fade(FadeAction fadeAction, Callback fadeCompleteCallback, VXEase::Type easeType,
    int timeOverrideMs, bool unscaledTime)
{
    m_hasFaded = true;
    const VXEase::Type ease = easeType == VXEase::Type::NONE ? m_fadeType : easeType;
    // An override of 250 gives 0.25 s, while -1 takes the authored time, 0.5 s by default. A
    // negative authored time counts as 0.
    const float seconds =
        static_cast<float>(std::max(timeOverrideMs >= 0 ? timeOverrideMs : m_fadeTimeMs, 0)) / 1000;
    switch (fadeAction) {
    // This case is done at once and makes no use of the callback.
    case FadeAction::NOTHING:
        Hide();
        break;
    case FadeAction::FADE_IN:
        GetObject()->SetActive(true);
        LerpVisuals(0, 1, m_transparentColor, m_opaqueColor, seconds, ease, unscaledTime,
            std::move(fadeCompleteCallback));
        break;
    case FadeAction::FADE_OUT:
        GetObject()->SetActive(true);
        LerpVisuals(1, 0, m_opaqueColor, m_transparentColor, seconds, ease, unscaledTime,
            Bind(this, [this, callback = std::move(fadeCompleteCallback)] {
                Hide();
                CallIfSet(callback);
            }));
        break;
    }
}

void FadeWidget::LerpVisuals(float fromAlpha, float toAlpha, Colour fromColour, Colour toColour,
    float seconds, VXEase::Type ease, bool unscaledTime, Callback onFinished)
{
    if (m_backgroundImage) {
        StopRoutine(m_colourRoutine);
        m_colourRoutine = StartRoutine(CoroutineUtils::LerpGraphicColour(m_backgroundImage,
            fromColour, toColour, seconds, { .ease = ease, .unscaledTime = unscaledTime }));
    }
    // The earlier routine is stopped first, or two fades would write the same alpha.
    StopRoutine(m_alphaRoutine);
    m_alphaRoutine = StartRoutine(CoroutineUtils::LerpAlpha(Group(), fromAlpha, toAlpha, seconds,
        { .ease = ease, .finishedCallback = std::move(onFinished), .unscaledTime = unscaledTime }));
}

void FadeWidget::Hide()
{
    GetObject()->SetActive(false);
    Group()->SetAlpha(0);
}

} // namespace VXGameplay
