/*
 * Holds two separate ways to draw at less than full resolution. The manager moves a scale up or
 * down in every Update and applies it to the whole screen. The blur effect sends the main camera
 * into a shared image while enabled, and hands it back in OnDisable.
 */
#include "presentation/rendering/DynamicResolution.h"

#include "core/facade/CoreAccess.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

void DynamicResolutionManager::Start()
{
    // Noted before this class changes the resolution, so that each scale is taken of the full size
    // and cuts do not add up.
    const Vec2i screen = Engine::Get().GetScreenSize();
    m_screenWidth = screen.x;
    m_screenHeight = screen.y;
}

void DynamicResolutionManager::Update()
{
    // A frame that took no time at all counts as a fast one.
    const float step = Time::UnscaledDelta();
    const float fps = step > 0 ? 1 / step : std::numeric_limits<float>::infinity();
    m_fpsDebug = fps;
    m_lastResolutionScale = m_resolutionScale;
    // With the defaults, a frame of 0.2 s runs at 5 fps, below 25, so at normal game speed a scale
    // of 1 falls to 0.8; that step of 0.2 passes the threshold of 0.1 and is applied.
    m_resolutionScale += fps < m_triggerFPS ? -Time::Delta() : Time::Delta();
    m_resolutionScale = Maths::Clamp(m_resolutionScale, m_minResolution, 1);
    if (std::abs(m_lastResolutionScale - m_resolutionScale) >= m_updateResolutionThreshold) {
        Apply();
    }
}

void DynamicResolutionManager::Apply() const
{
    Graphics::SetResolution(
        Vec2i(static_cast<int>(m_resolutionScale * static_cast<float>(m_screenWidth)),
            static_cast<int>(m_resolutionScale * static_cast<float>(m_screenHeight))));
}

void DynamicResolutionBlurEffect::OnEnable()
{
    // The size is settled once, by the core canvas if there is one and by the screen otherwise;
    // later instances take the image as it is.
    if (!s_mainRT) {
        Vec2 size = Vec2(Engine::Get().GetScreenSize());
        const Ref<VXCore::CoreAccess> core = VXCore::Zuvadiri::Core();
        if (const Ref<Canvas> canvas = core ? core->GetCoreCanvas() : nullptr) {
            size = canvas->GetObject()->GetComponent<RectTransform>()->GetSize();
        }
        s_mainRT = RenderTexture::Create(Vec2i(size));
        s_mainRT->SetDynamicallyScaled(true);
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->SetTargetTexture(s_mainRT);
    }
    if (m_rawImage) {
        m_rawImage->SetTexture(s_mainRT);
    }
}

void DynamicResolutionBlurEffect::Update()
{
    Graphics::ResizeScalableBuffers(m_resolutionScale, m_resolutionScale);
}

void DynamicResolutionBlurEffect::OnDisable()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->SetTargetTexture(nullptr);
    }
}
