#pragma once

#include "engine/render/CameraPass.h"
#include "engine/render/Device.h"
#include "engine/scene/Engine.h"

#include <map>

/// Makes pictures out of the cameras and the screen's overlay. It comes into being, and with it the
/// graphics device, when the first one is asked for. The engine's own.
class Painter : public EngineSystem {
public:
    /// Throws `GraphicsError`.
    static Painter& Get() { return Engine::System<Painter>(); }

    Painter();
    void OnPhase(FramePhase) override { }

    Device& GetDevice() const { return *m_device; }
    /// Every enabled camera, then the overlay. Gives the texture that stands for the screen.
    const RenderTexture& DrawScreen();
    /// One camera, into its target texture.
    void DrawTexture(const Camera& camera);

private:
    void DrawCamera(const Camera& camera, const RenderTexture& target, bool clears);
    /// Into its target texture, at the dynamic scale when that texture has one.
    void DrawIntoTexture(const Camera& camera);
    void DrawScreenCameras(const RenderTexture& target);
    /// A texture of `size` that stands in for `full` while it is drawn smaller.
    const AssetRef<RenderTexture>& StandIn(const RenderTexture& full, Vec2i size);
    /// Covers `onto` with `from`, stretched.
    void Stretch(const AssetRef<RenderTexture>& from, const RenderTexture& onto);

    std::unique_ptr<Device> m_device;
    CameraPass m_pass;
    RenderQueue m_queue;
    TriangleBatch m_overlay;
    AssetRef<RenderTexture> m_screen;
    std::map<const RenderTexture*, AssetRef<RenderTexture>> m_standIns;
    TriangleBatch m_stretch;
};
