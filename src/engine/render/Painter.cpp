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
        if (camera->GetTargetTexture()) {
            DrawIntoTexture(*camera);
        }
    }
    if (system.areScreenCamerasHidden) {
        m_device->Clear(*m_screen, BLANK);
    } else if (const std::optional<Vec2i> resolution = Graphics::GetResolution();
        resolution && *resolution != size) {
        const AssetRef<RenderTexture>& smaller = StandIn(*m_screen, *resolution);
        DrawScreenCameras(*smaller);
        Stretch(smaller, *m_screen);
    } else {
        DrawScreenCameras(*m_screen);
    }

    m_overlay.Clear();
    Log::Guard("drawing the screen", [&] { system.drawingScreen.Send(m_overlay); });
    m_device->DrawInPixels(*m_screen, m_overlay);
    return *m_screen;
}

void Painter::DrawTexture(const Camera& camera)
{
    RenderSystem::Get().Gather(m_queue);
    DrawIntoTexture(camera);
}

void Painter::DrawIntoTexture(const Camera& camera)
{
    const RenderTexture& target = *camera.GetTargetTexture();
    const Vec2 scale = Graphics::GetDynamicScale();
    if (!target.IsDynamicallyScaled() || scale == Vec2(1)) {
        DrawCamera(camera, target, true);
        m_device->EndScene(target);
        return;
    }
    const Vec2i size = glm::max(Vec2i(Vec2(target.GetSize()) * scale), 1);
    const AssetRef<RenderTexture>& smaller = StandIn(target, size);
    DrawCamera(camera, *smaller, true);
    m_device->EndScene(*smaller);
    Stretch(smaller, target);
}

const AssetRef<RenderTexture>& Painter::StandIn(const RenderTexture& full, Vec2i size)
{
    AssetRef<RenderTexture>& standIn = m_standIns[&full];
    if (!standIn || standIn->GetSize() != size) {
        standIn = RenderTexture::Create(size);
    }
    return standIn;
}

void Painter::Stretch(const AssetRef<RenderTexture>& from, const RenderTexture& onto)
{
    m_stretch.Clear();
    m_stretch.ResetState();
    m_stretch.SetStyle({ .texture = from });
    m_stretch.AddRect({ { 0, 0 }, Vec2(onto.GetSize()) }, { 1, 1, 1, 1 });
    m_device->Clear(onto, { 0, 0, 0, 0 });
    m_device->DrawInPixels(onto, m_stretch);
}

void Painter::DrawScreenCameras(const RenderTexture& target)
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
            DrawCamera(*camera, target, std::exchange(isBlank, false));
        }
    }
    if (isBlank) {
        m_device->Clear(target, BLANK);
    } else {
        m_device->EndScene(target);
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
        .samples = target.GetSamples().value_or(settings.samples),
        .light = &Lighting::Current(),
        .hasVignette = camera.HasPostProcessing(),
    };
    if (clears) {
        view.background = camera.GetBackground();
    }
    if (!camera.IsOverlay() && !SeesNothing(camera)) {
        view.shadows = ShadowView::Fit(camera, *view.light, settings);
    }
    Log::Guard("preparing a camera", [&] { RenderSystem::Get().beforeCamera.Send(camera); });
    m_pass.Draw(camera, view, m_queue, target);
}
