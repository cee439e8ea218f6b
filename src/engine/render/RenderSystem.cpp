/*
 * Keeps the list of enabled renderers and fills a RenderQueue from it for each picture. Gather
 * first lets the listeners of beforeDrawing add loose meshes, then has the renderers submit
 * theirs, and adds the loose ones last. Loose meshes added by those listeners serve one picture;
 * the others stay until the next PLATFORM phase.
 */
#include "engine/render/RenderSystem.h"

#include "engine/base/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"

void RenderSystem::OnPhase(FramePhase phase)
{
    // Not at the end of their own frame, so that a picture taken between frames still has them.
    if (phase == FramePhase::PLATFORM) {
        looseMeshes.clear();
    }
}

void RenderSystem::Add(Renderer& renderer)
{
    renderer.m_listIndex = m_renderers.size();
    m_renderers.emplace_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer)
{
    const size_t index = renderer.m_listIndex;
    // The index alone proves nothing, as it starts at 0 and is not reset on removal; the entry
    // must also be this renderer.
    if (index < m_renderers.size() && m_renderers[index] == &renderer) {
        // Removal takes constant time but does not keep the order: taking index 1 out of 4 moves
        // the last entry from 3 to 1, and its stored index must follow.
        m_renderers[index] = m_renderers.back();
        m_renderers[index]->m_listIndex = index;
        m_renderers.pop_back();
    }
}

void RenderSystem::Gather(RenderQueue& queue)
{
    // The last picture's own meshes go first, so that everything beyond `lastingCount` after the
    // event was added by its listeners.
    std::erase_if(looseMeshes, [](const LooseMesh& loose) { return loose.isForOnePicture; });
    const size_t lastingCount = looseMeshes.size();
    // Reset before the event, so that a listener can set it for this picture.
    areScreenCamerasHidden = false;
    Log::Guard("preparing a picture", [this] { beforeDrawing.Send(); });
    for (LooseMesh& loose : std::span(looseMeshes).subspan(lastingCount)) {
        loose.isForOnePicture = true;
    }

    queue.meshes.clear();
    queue.batches.clear();
    for (const Ref<Renderer>& renderer : m_renderers) {
        renderer->Guard("Submit", [&] { renderer->Submit(queue); });
    }
    for (const LooseMesh& loose : looseMeshes) {
        // The camera it was meant for is gone. Its null pointer would otherwise mean that all
        // cameras draw it.
        if (loose.isForOneCamera && !loose.camera) {
            continue;
        }
        // The placement points into `looseMeshes`, so that list must not grow or shrink while the
        // queue is in use.
        queue.meshes.push_back({
            .mesh = loose.mesh.get(),
            .subMesh = loose.subMesh,
            .material = loose.material.get(),
            .overrides = loose.overrides.get(),
            .placement = &loose.placement,
            .camera = loose.camera.Get(),
            .bounds = loose.mesh->GetBounds().Transformed(loose.placement),
            .layer = loose.layer,
        });
    }
}
