/*
 * Prepares a canvas on Awake, then fits it whenever the base class calls ApplySafeArea, at Start
 * or on a banner change. Awake stores the rectangle that the fitting needs, offers the gameplay
 * canvas to the core and sets or hides the background.
 */
#include "core/ui/VexmoorCanvas.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"

namespace VXCore {

void VexmoorCanvas::Awake()
{
    // The base class subscribes to banner changes here; without this call the canvas would not
    // follow them.
    Super::Awake();
    if (m_canvas) {
        m_rect = m_canvas->GetRectTransform();
    } else {
        Debugger::Error("VexmoorCanvas - Canvas is not set");
    }

    if (m_isGameplayCanvas) {
        BecomeGameplayCanvas();
    }

    if (m_backgroundImage && m_bgSprite) {
        m_backgroundImage->SetSprite(m_bgSprite);
    } else if (m_backgroundImage) {
        m_backgroundImage->GetObject()->SetActive(false);
    }
}

void VexmoorCanvas::BecomeGameplayCanvas()
{
    if (const Ref<CoreAccess> core = Zuvadiri::Core()) {
        core->SetGameplayCanvas(m_canvas);
        return;
    }
    Debugger::Log("Delaying gameplay canvas setup until splash screen ends", SharedSystems::CORE);
    // With no core yet, the handover waits for the end of the splash, by which time the core must
    // exist.
    CoreEvents::OnSplashScreenCompleted.Subscribe(
        this, [this](bool) { Zuvadiri::Core()->SetGameplayCanvas(m_canvas); });
}

void VexmoorCanvas::ApplySafeArea()
{
    if (!m_rect) {
        return;
    }
    Rect area = SafeArea::Get();
    // The top edge is settled first because the branch without a bottom safe area reuses
    // `area.max.y`.
    if (!m_useTopSafeArea) {
        area.max.y = static_cast<float>(Engine::Get().GetScreenSize().y);
    }
    if (m_useBottomSafeArea) {
        area.min.y += GetBannerRoom();
    } else {
        area = { Vec2(0), { area.Size().x, area.max.y } };
    }
    Fit(*m_rect, area);
}

} // namespace VXCore
