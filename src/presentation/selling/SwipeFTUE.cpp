/*
 * Hides the hint on a press and, from the release on, counts down in a routine to show it again.
 */
#include "presentation/selling/SwipeFTUE.h"

#include "engine/ui/CanvasGroup.h"
#include "presentation/input/VXInput.h"
#include "presentation/motion/AutoExtensionsCore.h"

void SwipeFTUE::Start()
{
    m_canvasGroup = GetComponent<CanvasGroup>();
}

void SwipeFTUE::Update()
{
    if (VXInput::GetMouseButtonDown(0)) {
        // Drops a countdown still running from an earlier release, which would otherwise bring the
        // hint back during this touch.
        StopAllRoutines();
        Hide();
    }
    if (VXInput::GetMouseButtonUp(0)) {
        StopAllRoutines();
        StartRoutine(ShowCO());
    }
}

Routine SwipeFTUE::ShowCO()
{
    co_await Seconds(REAPPEARING_DELAY);
    Show();
}

void SwipeFTUE::FadeTo(float alpha)
{
    // Only one fade may drive the alpha; the new one starts from wherever the old one left it.
    m_fade.Stop();
    m_fade = AutoExtensionsCore::AutoLerpAlphaTo(m_canvasGroup, m_canvasGroup->GetAlpha(), alpha,
        FTUE_ALPHA_TRANSITION, { .ease = Ease::IN_BACK });
}
