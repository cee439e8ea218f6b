/*
 * Keeps the list of canvases, lays them out in the layout phase and again before each drawing or
 * raycast of the screen, and sorts them anew for each of these two. Drawing walks the sorted list
 * from the back, raycasting from the front. The topmost screen canvas with a cover setting decides
 * whether the screen canvases beneath it are drawn, only prepared or left out.
 */
#include "engine/ui/CanvasStack.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

namespace {
constexpr std::string_view LAYERS_FILE = "Engine/SortingLayers.json";
}

CanvasStack::CanvasStack() : m_layers { "Default" }
{
    // If the file cannot be had, "Default" stays the only layer.
    if (const std::optional<Json> layers = Assets::ReadJson(LAYERS_FILE)) {
        ReadFields(m_layers, *layers, LAYERS_FILE);
    }
    Graphics::BeforeDrawing().Subscribe(this, &CanvasStack::HideCoveredCameras);
    Graphics::DrawingScreen().Subscribe(this, &CanvasStack::DrawScreen);
    EventSystem::Get();
}

int CanvasStack::GetLayerIndex(const std::string& name) const
{
    const auto layer = std::ranges::find(m_layers, name);
    if (layer == m_layers.end()) {
        throw ContentError("there is no sorting layer named " + name);
    }
    return static_cast<int>(layer - m_layers.begin());
}

void CanvasStack::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::LAYOUT) {
        LayOut();
    }
}

void CanvasStack::LayOut()
{
    // A destroyed canvas leaves a null reference behind, which is dropped here.
    std::erase_if(m_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas->GetObject()->IsActiveInHierarchy()) {
            canvas->Guard("Layout", [&] { canvas->LayOutIfChanged(); });
        }
    }
}

// The result is a member that the next call refills, so it must not be kept.
const std::vector<Canvas*>& CanvasStack::Sort()
{
    m_sorted.clear();
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas && canvas->DrawsItself()) {
            m_sorted.push_back(canvas.Get());
        }
    }
    // False sorts before true, so world canvases come first. The instance id settles ties, which
    // keeps the order of equal canvases the same from call to call.
    std::ranges::sort(m_sorted, {}, [](const Canvas* canvas) {
        return std::tuple(!canvas->IsInWorld(), canvas->m_layerIndex, canvas->m_sortingOrder,
            canvas->GetInstanceId());
    });
    return m_sorted;
}

std::optional<size_t> CanvasStack::FindCover(const std::vector<Canvas*>& sorted)
{
    for (size_t i = sorted.size(); i-- > 0;) {
        if (!sorted[i]->IsInWorld() && sorted[i]->m_cover) {
            return i;
        }
    }
    return std::nullopt;
}

void CanvasStack::HideCoveredCameras()
{
    const auto isCover = [](const Ref<Canvas>& canvas) {
        return canvas && canvas->m_cover && canvas->DrawsItself() && !canvas->IsInWorld();
    };
    if (std::ranges::any_of(m_canvases, isCover)) {
        Graphics::HideScreenCameras();
    }
}

void CanvasStack::DrawScreen(TriangleBatch& batch)
{
    // A picture may be asked for between frames, after changes that no layout has seen.
    LayOut();
    const std::vector<Canvas*>& canvases = Sort();
    const std::optional<size_t> cover = FindCover(canvases);
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        // If the cover is at index 2, canvases 0 and 1 take its setting, while the cover itself
        // and those above it are drawn.
        const Underneath underneath =
            cover && i < *cover ? *canvases[*cover]->m_cover : Underneath::DRAWN;
        if (canvas->IsInWorld() || underneath == Underneath::HIDDEN) {
            continue;
        }
        canvas->Guard("Draw", [&] {
            if (underneath == Underneath::PREPARED) {
                // Building the triangles now spares that work when the cover goes away.
                canvas->m_content->BuildIfChanged(*canvas);
            } else {
                canvas->m_content->Draw(*canvas, batch);
            }
        });
    }
}

Ref<Graphic> CanvasStack::Raycast(Vec2 screenPoint)
{
    LayOut();
    const std::vector<Canvas*>& canvases = Sort();
    // The front canvas is asked first, so the world's canvases come last.
    for (size_t i = canvases.size(); i-- > 0;) {
        if (const Ref<Graphic> hit = canvases[i]->m_content->Raycast(*canvases[i], screenPoint)) {
            return hit;
        }
    }
    return {};
}
