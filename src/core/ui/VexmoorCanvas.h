#pragma once

#include "core/ui/ScreenSafeAreaScaler.h"
#include "engine/render/Sprite.h"

class Canvas;
class Image;

namespace VXCore {

/// Fits a whole canvas to the safe area. The one that is marked as the gameplay canvas also hands
/// itself to the core UI, which is what completes the splash.
class VexmoorCanvas : public ScreenSafeAreaScaler {
public:
    void Awake() override;

private:
    void ApplySafeArea() override;
    void BecomeGameplayCanvas();

    Ref<Canvas> m_canvas;
    Ref<Image> m_backgroundImage;
    AssetRef<Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    /// Without it the canvas makes no room for the banner either.
    bool m_useBottomSafeArea = true;
    bool m_isGameplayCanvas = false;

    Ref<RectTransform> m_rect;

    COMPONENT(VexmoorCanvas, ScreenSafeAreaScaler, m_canvas, m_backgroundImage, m_bgSprite,
        m_useTopSafeArea, m_useBottomSafeArea, m_isGameplayCanvas);
};

} // namespace VXCore
