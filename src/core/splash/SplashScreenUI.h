#pragma once

#include "core/popups/PopUpBase.h"

class Image;

namespace VXCore {

/// The splash pop-up: a logo that fades along a curve, after which it closes by itself.
class SplashScreenUI : public PopUpBase {
public:
    void InitSplash(float length) { StartRoutine(LerpLogoColour(length)); }
    /// Without the closed callback.
    void DestroySplash() { GetObject()->Destroy(); }
    void CheckContent() const override;

private:
    Routine LerpLogoColour(float length);

    Ref<Image> m_logo;
    /// The logo's alpha over the fade, whose time runs from 0 to 1.
    Curve m_curve;

    COMPONENT(SplashScreenUI, PopUpBase, m_logo, m_curve);
};

} // namespace VXCore
