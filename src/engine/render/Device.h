#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/View.h"

#include <memory>
#include <span>

class RenderTexture;
struct MeshDraw;

/// The graphics API, in the few operations that a picture is made of. It decides nothing: what is
/// drawn, and in which order, is the painter's affair. Main thread only.
class Device {
public:
    /// Uses the window's context, or in a headless run one of its own. Throws `GraphicsError`.
    static std::unique_ptr<Device> Create(bool isHeadless);
    virtual ~Device() = default;

    virtual void BeginShadowMap(const ShadowView& shadows) = 0;
    virtual void DrawShadowCaster(const MeshDraw& draw, std::span<const Mat4> placements) = 0;

    /// Several views may be drawn over each other before the scene is ended. Each starts with
    /// an empty depth and stencil.
    virtual void BeginView(const RenderTexture& target, const View& view) = 0;
    virtual void DrawMesh(const MeshDraw& draw, std::span<const Mat4> placements) = 0;
    virtual void DrawInWorld(const TriangleBatch& batch) = 0;
    virtual void EndScene(const RenderTexture& target) = 0;

    virtual void Clear(const RenderTexture& target, Colour colour) = 0;
    virtual void DrawInPixels(const RenderTexture& target, const TriangleBatch& batch) = 0;
    virtual Picture Read(const RenderTexture& target) = 0;
    virtual void CopyToWindow(const RenderTexture& source) = 0;
    /// Returns when all that was asked for has been drawn.
    virtual void Finish() = 0;

    FrameStatistics statistics;
};
