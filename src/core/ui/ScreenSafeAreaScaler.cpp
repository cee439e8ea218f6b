/*
 * Converts the safe area from pixels into anchors, which are fractions of the screen. Start
 * applies it once, and with room for banners requested each change of their status applies it
 * again.
 */
#include "core/ui/ScreenSafeAreaScaler.h"

#include "ads/events/AdEvents.h"
#include "core/facade/AdsAccess.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <cmath>

namespace VXCore {

void ScreenSafeAreaScaler::Awake()
{
    // Even a fixed room for the banner is known only once the ads have started, which may come
    // after this object has.
    if (m_adjustBottomToBanners) {
        // ApplySafeArea is virtual, so the event reaches a derived class's override through this
        // pointer too.
        VXAds::AdEvents::OnBannersStatusChangedEvent.Subscribe(
            this, &ScreenSafeAreaScaler::ApplySafeArea);
    }
}

void ScreenSafeAreaScaler::ApplySafeArea()
{
    Rect area = SafeArea::Get();
    area.min.y += GetBannerRoom();
    Fit(*RectTransform::Of(GetObject()), area);
}

float ScreenSafeAreaScaler::GetBannerRoom() const
{
    const Ref<AdsAccess> ads = Zuvadiri::Ads();
    if (!ads || !m_adjustBottomToBanners) {
        return 0;
    }
    // A fixed room is kept even while banners are off; a dynamic one only while they are on.
    return !m_adjustToBannersDynamically || ads->GetBannerAdsEnabled() ? ads->GetBannersHeight()
                                                                       : 0;
}

void ScreenSafeAreaScaler::Fit(RectTransform& rectangle, Rect screenArea)
{
    const Vec2 screen = Engine::Get().GetScreenSize();
    // A screen without size would mean dividing by zero, so the old anchors stay. On a screen 2000
    // high, an area from 100 to 1900 gives 0.05 and 0.95.
    if (screen.x > 0 && screen.y > 0 && !std::isnan(screenArea.min.y)) {
        rectangle.SetAnchors({ screenArea.min / screen, screenArea.max / screen });
    }
}

} // namespace VXCore
