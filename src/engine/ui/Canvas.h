#pragma once

#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <string>

class CanvasContent;
class Renderer;

enum class CanvasSpace {
    /// Over the whole picture, scaled so that the design size always fits the screen.
    SCREEN,
    /// A flat thing in the scene, seen by the cameras. It reads rightly when looked at along +Z.
    WORLD,
};

/// What a picture makes of the screen's canvases under one that hides the whole screen, where the
/// cameras are not drawn either. The steps let a new screen pay for its first sight, the setting of
/// its text and the upload of its pictures, in frames that nobody sees.
enum class Underneath {
    /// Neither drawn nor brought up to date.
    HIDDEN,
    /// Brought up to date as for drawing, text included, so that drawing them later costs little.
    PREPARED,
    /// Drawn as usual, out of sight.
    DRAWN,
};

/// The top of a tree of interface elements, which it lays out and draws in the order of the tree.
/// Canvases are stacked by sorting layer (Engine/SortingLayers.json), then by sorting order. One
/// inside another shares that one's space, and its place in the stack too unless it overrides the
/// sorting. Disabling a canvas hides its elements.
class Canvas : public Component {
public:
    static constexpr Vec2 DESIGN_SIZE { 1080, 1920 };

    Canvas();
    ~Canvas() override;

    /// The outermost canvas that holds `object`, if any.
    static Ref<Canvas> RootOf(Ref<SceneObject> object);
    static Ref<Canvas> AddWorldCanvas(Ref<SceneObject> object);
    /// Screen pixels to a unit of a screen canvas.
    static float GetScaleFactor();
    /// Lays out now every canvas that is waiting for it.
    static void ForceUpdateCanvases();

    void Awake() override;
    void CheckContent() const override;

    Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(GetObject()); }
    /// As of the last layout; itself when it lies in no other.
    Ref<Canvas> GetRootCanvas() const { return m_root; }
    CanvasSpace GetSpace() const { return m_space; }

    const std::string& GetSortingLayer() const { return m_sortingLayer; }
    /// Throws `ContentError` for an unknown name.
    void SetSortingLayer(std::string name);
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// None unless something opaque on this canvas hides the whole screen while it draws.
    std::optional<Underneath> GetCover() const { return m_cover; }
    void SetCover(std::optional<Underneath> underneath) { m_cover = underneath; }
    bool ReceivesPointers() const { return m_receivesPointers; }
    void SetReceivesPointers(bool receives) { m_receivesPointers = receives; }

private:
    friend class CanvasRenderer;
    friend class CanvasStack;
    friend class RectTransform;

    void LayOutIfChanged();
    /// Finds its root, and takes the scale or the renderer that follows from that.
    void TakePlace();
    /// Whether it has a place of its own in the stack and is to be seen there.
    bool DrawsItself() const;
    bool IsInWorld() const { return m_root && m_root->m_space == CanvasSpace::WORLD; }

    CanvasSpace m_space = CanvasSpace::SCREEN;
    std::string m_sortingLayer = "Default";
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_receivesPointers = true;
    std::optional<Underneath> m_cover;

    int m_layerIndex = 0;
    Ref<Canvas> m_root;
    Ref<Renderer> m_worldRenderer;
    std::optional<Vec3> m_screenScale;
    std::vector<Ref<RectTransform>> m_rectangles;
    bool m_needsLayout = true;
    uint32_t m_laidOutStructure = 0;
    Vec2i m_laidOutScreen;
    Ref<SceneObject> m_laidOutParent;
    std::unique_ptr<CanvasContent> m_content;

    COMPONENT(Canvas, Component, m_space, m_sortingLayer, m_sortingOrder, m_overrideSorting,
        m_receivesPointers);
};
