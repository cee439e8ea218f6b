#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/PointerHandlers.h"

#include <vector>

class Component;
class Graphic;
struct Touch;

/// Hands the fingers of `Input` to the interface, at the start of each frame and before any update.
/// It needs no object in a scene, and works with no picture.
class EventSystem : public EngineSystem {
public:
    static EventSystem& Get() { return Engine::System<EventSystem>(); }

    /// The object of the control that was last pressed, known from the frame of the press on. A
    /// press anywhere else clears it.
    Ref<SceneObject> GetSelected() const { return m_selected; }
    void SetSelected(Ref<SceneObject> object);

    /// The topmost graphic that would take a press there.
    static Ref<Graphic> Raycast(Vec2 screenPoint);

    void OnPhase(FramePhase phase) override;

private:
    struct Press {
        PointerEvent pointer;
        std::vector<Ref<Component>> pressed;
        std::vector<Ref<Component>> dragged;
        bool isDragging = false;
    };

    void Begin(const Touch& touch);
    static void Move(Press& press);
    static void End(const Press& press);

    std::vector<Press> m_presses;
    Ref<SceneObject> m_selected;
};
