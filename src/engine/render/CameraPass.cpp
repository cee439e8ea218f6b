#include "engine/render/CameraPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Occluder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace {

using Draws = std::span<const MeshDraw* const>;

/// Takes from the front of `draws` those that are like the first.
template <class IsAlike>
Draws TakeGroup(Draws& draws, IsAlike isAlike)
{
    size_t count = 1;
    while (count < draws.size() && isAlike(*draws.front(), *draws[count])) {
        ++count;
    }
    return std::exchange(draws, draws.subspan(count)).first(count);
}

bool HaveOneShape(const MeshDraw& a, const MeshDraw& b)
{
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.parts == b.parts;
}

/// Adds `range` to the indices from the first part to the last, as parts come in order.
void Extend(std::optional<SubMesh>& span, SubMesh range)
{
    const uint32_t end = range.firstIndex + range.indexCount;
    span = span ? SubMesh { span->firstIndex, end - span->firstIndex } : range;
}

bool CanBeInstanced(const MeshDraw& a, const MeshDraw& b)
{
    return HaveOneShape(a, b) && a.material == b.material && a.overrides == b.overrides
        && a.clipping == b.clipping && !a.material->IsBlended();
}

/// So that draws clipped alike sort together, unclipped first.
std::tuple<int, float, float> ClipOrder(const MeshDraw& draw)
{
    const Clipping& clipping = draw.clipping;
    return clipping.partCount == 0
        ? std::tuple(0, 0.0f, 0.0f)
        : std::tuple(clipping.partCount, clipping.parts[0].min.x, clipping.parts[0].min.y);
}

/// What an occluder hides is covered in the end by what is drawn in front of it, whatever the
/// order, unless it shows through or draws over everything.
bool MayBeClipped(const MeshDraw& draw)
{
    return !draw.material->IsBlended() && draw.material->depthTest != DepthTest::ALWAYS;
}

/// Solid things near the height of the eye go first and floors last, as what is hidden by then is
/// never shaded.
float SolidPrecedence(Draws group, Vec3 eye)
{
    float sum = 0;
    for (const MeshDraw* draw : group) {
        sum += std::abs(eye.y - draw->bounds.max.y);
    }
    return sum / static_cast<float>(group.size());
}

} // namespace

void CameraPass::Draw(
    const Camera& camera, const View& view, const RenderQueue& queue, const RenderTexture& target)
{
    Cull(camera, view, queue);
    if (view.shadows) {
        DrawShadows(*view.shadows);
    }
    m_steps.clear();
    PlanMeshes(view.eye);
    PlanBatches(camera, view, queue);
    std::ranges::sort(m_steps, {}, [](const Step& step) {
        const int age = step.batchRenderer ? step.batchRenderer->GetInstanceId() : 0;
        return std::tuple(step.queue, step.sortingOrder, step.precedence, age);
    });
    m_device.BeginView(target, view);
    DrawSteps(camera);
}

void CameraPass::Cull(const Camera& camera, const View& view, const RenderQueue& queue)
{
    const Frustum inSight(view.toClip);
    const Frustum inSun(view.shadows ? view.shadows->toClip : Mat4(), Frustum::NearPlane::OPEN);
    m_draws.clear();
    const Material* replacement = camera.GetReplacementMaterial().get();
    for (MeshDraw draw : queue.meshes) {
        if (replacement) {
            draw.material = replacement;
            draw.overrides = nullptr;
        }
        if (camera.GetCullingMask().Contains(draw.layer)
            && (!draw.camera || draw.camera == &camera)) {
            draw.isSeen = inSight.Touches(draw.bounds);
            draw.castsShadows = draw.castsShadows && view.shadows && inSun.Touches(draw.bounds)
                && (draw.isSeen || inSight.Touches(view.shadows->ShadowOf(draw.bounds)));
            if (draw.isSeen || draw.castsShadows) {
                AddDraw(draw, view, inSight, inSun);
            }
        }
    }
    m_crowds.Merge(m_draws);
    if (!RenderSystem::Get().occluders.empty()) {
        ClipToOccluders(view);
    }
}

void CameraPass::AddDraw(
    const MeshDraw& draw, const View& view, const Frustum& inSight, const Frustum& inSun)
{
    const std::vector<MeshPart>& parts = draw.mesh->GetParts();
    if (parts.size() < 2 || draw.skin) {
        m_draws.push_back(draw);
        return;
    }
    // Of a combined mesh, only the stretch of its parts from the first in sight to the last is
    // drawn, and only that from the first whose shadow shows to the last casts: the parts are laid
    // in rows, so a camera that sees some of them sees a stretch.
    std::optional<SubMesh> seen;
    std::optional<SubMesh> casting;
    for (const MeshPart& part : parts) {
        const Bounds bounds = part.bounds.Transformed(*draw.placement);
        const bool isSeen = draw.isSeen && inSight.Touches(bounds);
        if (isSeen) {
            Extend(seen, part.range);
        }
        if (draw.castsShadows && inSun.Touches(bounds)
            && (isSeen || inSight.Touches(view.shadows->ShadowOf(bounds)))) {
            Extend(casting, part.range);
        }
    }
    if (seen && seen == casting) {
        m_draws.push_back(draw);
        m_draws.back().parts = seen;
        return;
    }
    if (seen) {
        m_draws.push_back(draw);
        m_draws.back().parts = seen;
        m_draws.back().castsShadows = false;
    }
    if (casting) {
        m_draws.push_back(draw);
        m_draws.back().parts = casting;
        m_draws.back().isSeen = false;
    }
}

void CameraPass::ClipToOccluders(const View& view)
{
    for (MeshDraw& draw : m_draws) {
        if (!draw.isSeen || !MayBeClipped(draw)) {
            continue;
        }
        // Each occluder's answer holds all that shows, so the least of them will do.
        for (const Ref<Occluder>& occluder : RenderSystem::Get().occluders) {
            const Clipping clipping =
                occluder->Clip(draw.bounds, view.eye, view.toClip, view.pixelSize);
            if (clipping.isHidden) {
                draw.isSeen = false;
                break;
            }
            if (!clipping.IsWhole()
                && (draw.clipping.IsWhole() || clipping.Area() < draw.clipping.Area())) {
                draw.clipping = clipping;
            }
        }
    }
}

void CameraPass::Choose(bool MeshDraw::* flag)
{
    m_chosen.clear();
    for (const MeshDraw& draw : m_draws) {
        if (draw.*flag) {
            m_chosen.push_back(&draw);
        }
    }
    std::ranges::sort(m_chosen, {}, [](const MeshDraw* draw) {
        return std::tuple(
            draw->mesh, draw->subMesh, draw->material, draw->overrides, ClipOrder(*draw), draw);
    });
}

void CameraPass::DrawShadows(const ShadowView& shadows)
{
    m_device.BeginShadowMap(shadows);
    Choose(&MeshDraw::castsShadows);
    for (Draws rest = m_chosen; !rest.empty();) {
        const Draws group = TakeGroup(rest, HaveOneShape);
        m_device.DrawShadowCaster(*group.front(), PlacementsOf(group));
    }
}

void CameraPass::PlanMeshes(Vec3 eye)
{
    Choose(&MeshDraw::isSeen);
    for (Draws rest = m_chosen; !rest.empty();) {
        const Draws group = TakeGroup(rest, CanBeInstanced);
        const MeshDraw& first = *group.front();
        const float precedence = first.material->IsBlended()
            ? -glm::distance(eye, first.bounds.Centre())
            : SolidPrecedence(group, eye);
        m_steps.push_back({ first.material->GetQueue(), first.sortingOrder, precedence, group });
    }
}

void CameraPass::PlanBatches(const Camera& camera, const View& view, const RenderQueue& queue)
{
    const Frustum inSight(view.toClip);
    for (const auto& [renderer, bounds, layer] : queue.batches) {
        if (camera.GetCullingMask().Contains(layer) && inSight.Touches(bounds)) {
            m_steps.push_back({ .queue = Material::TRANSPARENT_QUEUE,
                .sortingOrder = renderer->GetSortingOrder(),
                .precedence = -glm::distance(view.eye, bounds.Centre()),
                .batchRenderer = renderer });
        }
    }
}

void CameraPass::DrawSteps(const Camera& camera)
{
    for (const Step& step : m_steps) {
        if (BatchRenderer* renderer = step.batchRenderer) {
            m_batch.ResetState();
            renderer->Guard("Fill", [&] { renderer->Fill(m_batch, camera); });
        } else {
            FlushBatch();
            m_device.DrawMesh(*step.meshes.front(), PlacementsOf(step.meshes));
        }
    }
    FlushBatch();
}

void CameraPass::FlushBatch()
{
    m_device.DrawInWorld(m_batch);
    m_batch.Clear();
}

std::span<const Mat4> CameraPass::PlacementsOf(Draws draws)
{
    m_placements.clear();
    for (const MeshDraw* draw : draws) {
        m_placements.push_back(*draw->placement);
    }
    return m_placements;
}
