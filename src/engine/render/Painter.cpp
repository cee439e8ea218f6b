#include "engine/render/Painter.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"

namespace {

/// Shows where no camera draws.
constexpr Colour BLANK { 0.17f, 0.2f, 0.31f, 1 };

bool SeesNothing(const Camera& camera)
{
    return camera.GetCullingMask() == LayerMask();
}

} // namespace

Painter::Painter()
    : m_device(Device::Create(Engine::Get().GetOptions().isHeadless))
    , m_pass(*m_device)
{
}

const RenderTexture& Painter::DrawScreen()
{
    RenderSystem& system = RenderSystem::Get();
    const Vec2i size = glm::max(Engine::Get().GetScreenSize(), 1);
    if (!m_screen || m_screen->GetSize() != size) {
        m_screen = RenderTexture::Create(size);
    }
    m_device->statistics = {};
    system.Gather(m_queue);
    for (const Ref<Camera>& camera : system.cameras) {
        if (const AssetRef<RenderTexture>& target = camera->GetTargetTexture()) {
            DrawCamera(*camera, *target, true);
            m_device->EndScene(*target);
        }
    }
    DrawScreenCameras();

    m_overlay.Clear();
    Log::Guard("drawing the screen", [&] { system.drawingScreen.Send(m_overlay); });
    m_device->DrawInPixels(*m_screen, m_overlay);
    return *m_screen;
}

void Painter::DrawTexture(const Camera& camera)
{
    RenderSystem::Get().Gather(m_queue);
    DrawCamera(camera, *camera.GetTargetTexture(), true);
    m_device->EndScene(*camera.GetTargetTexture());
}

void Painter::DrawScreenCameras()
{
    // A camera that is no overlay hides all before it, so drawing starts at the last of those.
    const std::vector<Ref<Camera>>& cameras = RenderSystem::Get().cameras;
    size_t first = 0;
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]->GetTargetTexture() && !cameras[i]->IsOverlay()) {
            first = i;
        }
    }
    bool isBlank = true;
    for (const Ref<Camera>& camera : std::span(cameras).subspan(first)) {
        if (!camera->GetTargetTexture()) {
            DrawCamera(*camera, *m_screen, std::exchange(isBlank, false));
        }
    }
    if (isBlank) {
        m_device->Clear(*m_screen, BLANK);
    } else {
        m_device->EndScene(*m_screen);
    }
}

void Painter::DrawCamera(const Camera& camera, const RenderTexture& target, bool clears)
{
    const GraphicsSettings& settings = Graphics::Settings();
    const Mat4 projection = camera.GetProjectionMatrix();
    View view {
        .toClip = projection * camera.GetViewMatrix(),
        .eye = camera.GetObject()->GetPosition(),
        .heightAhead = 2 / projection[1][1],
        .pixelSize = target.GetSize(),
        .samples = settings.samples,
        .light = &Lighting::Current(),
        .hasVignette = camera.HasPostProcessing(),
    };
    if (clears) {
        view.background = camera.GetBackground();
    }
    if (!camera.IsOverlay() && !SeesNothing(camera)) {
        view.shadows = ShadowView::Fit(camera, *view.light, settings);
    }
    m_pass.Draw(camera, view, m_queue, target);
}
