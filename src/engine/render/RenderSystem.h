#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

#include <memory>
#include <vector>

class Camera;
class Lighting;
class Occluder;
class RenderQueue;
class Renderer;

/// Knows all that is enabled and could be drawn. The engine's own: the game goes through `Graphics`
/// and the components.
class RenderSystem : public EngineSystem {
public:
    /// What `Graphics::DrawMesh` was asked for.
    struct LooseMesh {
        AssetRef<Mesh> mesh;
        Mat4 placement;
        AssetRef<Material> material;
        Layer layer;
        int subMesh = 0;
        std::shared_ptr<const MaterialProperties> overrides;
        Ref<Camera> camera;
        bool isForOneCamera = false;
        bool isForOnePicture = false;
    };

    static RenderSystem& Get() { return Engine::System<RenderSystem>(); }

    void OnPhase(FramePhase phase) override;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Replaces what `queue` holds by what there is to draw now.
    void Gather(RenderQueue& queue);

    /// In the order of drawing.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Lighting>> lightings;
    std::vector<Ref<Occluder>> occluders;
    std::vector<LooseMesh> looseMeshes;
    GraphicsSettings settings;
    /// In the picture being made.
    bool areScreenCamerasHidden = false;
    Event<> beforeDrawing;
    Event<const Camera&> beforeCamera;
    Event<TriangleBatch&> drawingScreen;

private:
    std::vector<Ref<Renderer>> m_renderers;
};
