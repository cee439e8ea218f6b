/*
 * Sets the logo's alpha from the curve once a frame, then closes the pop-up.
 */
#include "core/splash/SplashScreenUI.h"

#include "engine/ui/Image.h"

namespace VXCore {

void SplashScreenUI::CheckContent() const
{
    if (!m_logo) {
        throw ContentError("it needs a logo");
    }
}

Routine SplashScreenUI::LerpLogoColour(float length)
{
    float elapsed = 0;
    while (elapsed <= length) {
        // For a length of 2, an elapsed 0.5 reads the curve at 0.25.
        m_logo->SetAlpha(Maths::Clamp01(m_curve.Evaluate(Maths::Divide(elapsed, length))));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Close(false);
}

} // namespace VXCore
