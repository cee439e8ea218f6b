#pragma once

#include "core/behaviour/BaseBehaviour.h"

class RectTransform;

namespace VXCore {

/// Fits the rectangle of its object to the screen's safe area and, on request, keeps it clear of
/// the banner ad. The rectangle's parent is taken to cover the screen.
class ScreenSafeAreaScaler : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override { ApplySafeArea(); }

protected:
    virtual void ApplySafeArea();
    /// The screen pixels to keep free at the bottom.
    float GetBannerRoom() const;
    static void Fit(RectTransform& rectangle, Rect screenArea);

private:
    bool m_adjustBottomToBanners = false;
    /// Takes the room back while banners are off.
    bool m_adjustToBannersDynamically = false;

    COMPONENT(
        ScreenSafeAreaScaler, BaseBehaviour, m_adjustBottomToBanners, m_adjustToBannersDynamically);
};

} // namespace VXCore
