/*
 * Gives a canvas its root, its scale or renderer, its place in the sorting and the layout of its
 * rectangles. TakePlace works out what follows from where the canvas lies in the scene, and runs
 * again before a layout because the canvas may have moved. The root lays out the whole tree, and a
 * layout is skipped while structure, screen and parent are those of the last one and none has been
 * asked for.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasStack.h"

Canvas::Canvas() : m_content(std::make_unique<CanvasContent>()) { }

// Defined here, where CanvasContent is a complete type, as the unique_ptr to it needs.
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootOf(Ref<SceneObject> object)
{
    Ref<Canvas> root;
    for (; object; object = object->GetParent()) {
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

Ref<Canvas> Canvas::AddWorldCanvas(Ref<SceneObject> object)
{
    // An added canvas wakes at once, as one of the screen, and takes the screen's place and scale.
    const Vec3 position = object->GetLocalPosition();
    const Vec3 scale = object->GetLocalScale();
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->m_space = CanvasSpace::WORLD;
    canvas->TakePlace();
    // Comes last, as TakePlace may put the scale back to 1.
    object->SetLocalPosition(position);
    object->SetLocalScale(scale);
    return canvas;
}

float Canvas::GetScaleFactor()
{
    // A screen of 540 by 1920 has ratios of 0.5 and 1, so the scale is 0.5. A side of 0 counts as
    // 1, which keeps the scale above zero.
    const Vec2 ratio = Vec2(glm::max(Engine::Get().GetScreenSize(), 1)) / DESIGN_SIZE;
    return std::min(ratio.x, ratio.y);
}

void Canvas::ForceUpdateCanvases()
{
    CanvasStack::Get().LayOut();
}

void Canvas::Awake()
{
    SetSortingLayer(m_sortingLayer);
    TakePlace();
    GetRectTransform()->Place();
    CanvasStack::Get().Add(this);
}

void Canvas::CheckContent() const
{
    CanvasStack::Get().GetLayerIndex(m_sortingLayer);
}

void Canvas::SetSortingLayer(std::string name)
{
    m_layerIndex = CanvasStack::Get().GetLayerIndex(name);
    m_sortingLayer = std::move(name);
}

void Canvas::SetSortingOrder(int order)
{
    m_sortingOrder = order;
    if (m_worldRenderer) {
        m_worldRenderer->SetSortingOrder(order);
    }
}

void Canvas::SetOverrideSorting(bool overrides)
{
    m_overrideSorting = overrides;
    TakePlace();
    // The root lists this canvas's elements only while the flag is off, so its list has to be made
    // anew.
    m_root->m_content->Forget();
}

bool Canvas::DrawsItself() const
{
    return IsActiveAndEnabled() && m_root && m_root->IsEnabled()
        && (m_root == this || m_overrideSorting);
}

void Canvas::TakePlace()
{
    const Ref<SceneObject> object = GetObject();
    m_root = RootOf(object);
    if (m_root == this && m_space == CanvasSpace::SCREEN) {
        // Remembered so that a later call can tell this scale from one set by others, which it
        // leaves alone.
        m_screenScale = Vec3(GetScaleFactor());
        object->SetLocalScale(*m_screenScale);
    } else if (std::exchange(m_screenScale, {}) == object->GetLocalScale()) {
        // It was made outside the canvas that now holds it, and must not be scaled twice.
        object->SetLocalScale(Vec3(1));
    }
    if (IsInWorld() && !m_worldRenderer) {
        m_worldRenderer = object->AddComponent<CanvasRenderer>();
        m_worldRenderer->SetSortingOrder(m_sortingOrder);
    }
}

void Canvas::LayOutIfChanged()
{
    // The list dates from the last layout, so some of them may be gone. For an inner canvas it is
    // empty.
    for (const Ref<RectTransform>& rectangle : m_rectangles) {
        if (rectangle) {
            rectangle->NoticeAnimatedFields();
        }
    }
    const Ref<SceneObject> object = GetObject();
    const Vec2i screen = Engine::Get().GetScreenSize();
    if (!m_needsLayout && m_laidOutStructure == object->GetStructureVersion()
        && m_laidOutScreen == screen && m_laidOutParent == object->GetParent()) {
        return;
    }

    TakePlace();
    m_rectangles.clear();
    if (m_root == this) {
        // Those inside may have come along with an ancestor of theirs.
        for (const Ref<Canvas> inner : GetComponentsInChildren<Canvas>()) {
            inner->TakePlace();
        }
        GetRectTransform()->RebuildLayout();
        m_rectangles = GetComponentsInChildren<RectTransform>();
    }
    m_needsLayout = false;
    // Read after the work, so that changes which the layout itself makes to the tree do not call
    // for another.
    m_laidOutStructure = object->GetStructureVersion();
    m_laidOutScreen = screen;
    m_laidOutParent = object->GetParent();
}
