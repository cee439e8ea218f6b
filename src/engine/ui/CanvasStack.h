#pragma once

#include "engine/scene/Engine.h"

#include <optional>
#include <string>
#include <vector>

class Canvas;
class Graphic;
class TriangleBatch;

/// Knows every canvas: lays them out once a frame, draws those of the screen from back to front,
/// and finds what lies under a finger. The interface's own.
class CanvasStack : public EngineSystem {
public:
    CanvasStack();
    static CanvasStack& Get() { return Engine::System<CanvasStack>(); }

    /// A canvas leaves by being destroyed.
    void Add(Ref<Canvas> canvas) { m_canvases.push_back(canvas); }
    /// Throws `ContentError` for an unknown name.
    int GetLayerIndex(const std::string& name) const;

    void LayOut();
    Ref<Graphic> Raycast(Vec2 screenPoint);

    void OnPhase(FramePhase phase) override;

private:
    /// Those that draw themselves, the world's first, from back to front.
    const std::vector<Canvas*>& Sort();
    /// The index in `sorted` of the topmost screen canvas that hides the screen, if any.
    static std::optional<size_t> FindCover(const std::vector<Canvas*>& sorted);
    void HideCoveredCameras();
    void DrawScreen(TriangleBatch& batch);

    std::vector<std::string> m_layers;
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Canvas*> m_sorted;
};
