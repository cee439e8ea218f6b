#pragma once

#include "engine/render/Crowds.h"
#include "engine/render/TriangleBatch.h"
#include "engine/render/View.h"

class Device;
class RenderTexture;

/// Draws what one camera sees: it culls, joins like draws into instanced ones and puts them in
/// order. It keeps its lists between pictures, so a steady frame allocates nothing.
class CameraPass {
public:
    explicit CameraPass(Device& device) : m_device(device) { }

    void Draw(const Camera& camera, const View& view, const RenderQueue& queue,
        const RenderTexture& target);

private:
    /// One turn at drawing: either meshes that are drawn alike, or a batch renderer.
    struct Step {
        int queue = 0;
        int sortingOrder = 0;
        /// Lower goes first.
        float precedence = 0;
        std::span<const MeshDraw* const> meshes {};
        BatchRenderer* batchRenderer = nullptr;
    };

    void Cull(const Camera& camera, const View& view, const RenderQueue& queue);
    /// Adds a draw that is seen or casts a shadow, narrowed to the parts of it that do.
    void AddDraw(
        const MeshDraw& draw, const View& view, const Frustum& inSight, const Frustum& inSun);
    /// Narrows what is seen to what no occluder hides.
    void ClipToOccluders(const View& view);
    void DrawShadows(const ShadowView& shadows);
    void PlanMeshes(Vec3 eye);
    void PlanBatches(const Camera& camera, const View& view, const RenderQueue& queue);
    void DrawSteps(const Camera& camera);
    void FlushBatch();
    /// Fills `m_chosen` with the draws that have the flag, like next to like.
    void Choose(bool MeshDraw::* flag);
    std::span<const Mat4> PlacementsOf(std::span<const MeshDraw* const> draws);

    Device& m_device;
    Crowds m_crowds;
    std::vector<MeshDraw> m_draws;
    std::vector<const MeshDraw*> m_chosen;
    std::vector<Step> m_steps;
    std::vector<Mat4> m_placements;
    TriangleBatch m_batch;
};
