#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Event.h"
#include "engine/render/Picture.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <stdexcept>

class Camera;
class Material;
class Mesh;
class TriangleBatch;
struct MaterialProperties;

/// Nothing can be drawn on this machine. The message says why, in one line.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GraphicsSettings {
    /// How far ahead of a camera shadows reach.
    float shadowDistance = 40;
    /// The side of the shadow map; 0 for no shadows.
    int shadowResolution = 1024;
    /// Samples to a pixel, for smooth edges; 1 for none.
    int samples = 4;
    std::optional<Vec2i> resolution;
    Vec2 dynamicScale { 1 };
};

/// What the last picture cost, shadows included.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The picture as a whole. With a window one is drawn in every frame; a headless run draws none,
/// and has no graphics context, until something asks for pixels. Main thread only.
namespace Graphics {

GraphicsSettings& Settings();
FrameStatistics GetStatistics();

/// Sent for each picture, for what lies over all cameras. Positions are pixels from the screen's
/// bottom left.
Event<TriangleBatch&>& DrawingScreen();
/// Sent before the cameras draw a picture: the cheapest moment for `DrawMesh`, as it never comes in
/// a frame that is not drawn.
Event<>& BeforeDrawing();

/// Has every camera, or only `camera` when one is given, draw a sub-mesh in this frame, with no
/// shadow. `overrides` must stay as it is until the frame ends.
void DrawMesh(AssetRef<Mesh> mesh, const Mat4& placement, AssetRef<Material> material, Layer layer,
    int subMesh = 0, std::shared_ptr<const MaterialProperties> overrides = {},
    Ref<Camera> camera = {});

/// Called from `BeforeDrawing`: in this picture something opaque lies over the whole screen, so the
/// screen's cameras are not drawn.
void HideScreenCameras();

/// Sent as each camera is about to draw, after `BeforeDrawing`: what changes then shows in that
/// camera's view, and in the views of the cameras after it.
Event<const Camera&>& BeforeCamera();

/// The size of the picture that the screen's cameras draw, which is then stretched over the screen;
/// none for the screen's own size.
std::optional<Vec2i> GetResolution();
void SetResolution(std::optional<Vec2i> pixels);
/// The fraction of their size at which dynamically scaled render textures are drawn, on each axis.
Vec2 GetDynamicScale();
void ResizeScalableBuffers(float widthScale, float heightScale);

/// Draws the screen into the back buffer of the window whose context is current.
void DrawToWindow();
/// Draws the screen as things stand, and waits until that is done. Throws `GraphicsError`.
void DrawAndWait();
/// Draws the screen as things stand, and reads it back. Throws `GraphicsError`.
Picture Capture();

} // namespace Graphics
