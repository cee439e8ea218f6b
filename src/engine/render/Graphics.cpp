/*
 * The public face of rendering, which keeps no state of its own. Settings, events and loose meshes
 * live in the `RenderSystem`, while whatever needs pixels goes through the `Painter` and its
 * `Device`. The three drawing functions at the end each draw the screen first, and differ in what
 * they then do with the result.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"

GraphicsSettings& Graphics::Settings()
{
    return RenderSystem::Get().settings;
}

Event<TriangleBatch&>& Graphics::DrawingScreen()
{
    return RenderSystem::Get().drawingScreen;
}

Event<>& Graphics::BeforeDrawing()
{
    return RenderSystem::Get().beforeDrawing;
}

Event<const Camera&>& Graphics::BeforeCamera()
{
    return RenderSystem::Get().beforeCamera;
}

void Graphics::DrawMesh(AssetRef<Mesh> mesh, const Mat4& placement, AssetRef<Material> material,
    Layer layer, int subMesh, std::shared_ptr<const MaterialProperties> overrides,
    Ref<Camera> camera)
{
    // A missing mesh or material, or a sub-mesh out of range, makes the call do nothing. With two
    // sub-meshes, 0 and 1 pass and 2 does not.
    if (mesh && material && subMesh >= 0 && subMesh < mesh->GetSubMeshCount()) {
        // The last value notes whether a camera was given at all, apart from the reference itself,
        // so that one camera's draw can be told from a draw for every camera.
        RenderSystem::Get().looseMeshes.push_back({ std::move(mesh), placement, std::move(material),
            layer, subMesh, std::move(overrides), camera, camera.GetLifetime() != Lifetime {} });
    }
}

void Graphics::HideScreenCameras()
{
    RenderSystem::Get().areScreenCamerasHidden = true;
}

std::optional<Vec2i> Graphics::GetResolution()
{
    return Settings().resolution;
}

void Graphics::SetResolution(std::optional<Vec2i> pixels)
{
    // Each axis is raised to at least one pixel, so 0 by 720 becomes 1 by 720; none stays none.
    Settings().resolution = pixels ? std::optional(glm::max(*pixels, 1)) : std::nullopt;
}

Vec2 Graphics::GetDynamicScale()
{
    return Settings().dynamicScale;
}

// Each axis is limited by itself: 1.5 and 0 are stored as 1 and 0.01.
void Graphics::ResizeScalableBuffers(float widthScale, float heightScale)
{
    // A buffer is never drawn smaller than a pixel, nor larger than its own size.
    Settings().dynamicScale = glm::clamp(Vec2(widthScale, heightScale), 0.01f, 1.0f);
}

FrameStatistics Graphics::GetStatistics()
{
    return Painter::Get().GetDevice().statistics;
}

void Graphics::DrawToWindow()
{
    Painter& painter = Painter::Get();
    painter.GetDevice().CopyToWindow(painter.DrawScreen());
}

void Graphics::DrawAndWait()
{
    Painter& painter = Painter::Get();
    painter.DrawScreen();
    // The picture is not used here; this wait is what sets the call apart from merely asking for
    // the drawing.
    painter.GetDevice().Finish();
}

Picture Graphics::Capture()
{
    Painter& painter = Painter::Get();
    return painter.GetDevice().Read(painter.DrawScreen());
}
