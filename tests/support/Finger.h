#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

/// A player's finger on the current engine. It acts only through `Input`, so whatever covers a
/// button stops it too. Each action runs the frames that it takes. Positions are screen pixels.
class Finger {
public:
    explicit Finger(int id = 0) : m_id(id) { }

    /// The middle of an interface element, or else where the main camera sees the object.
    static Vec2 PositionOf(Ref<SceneObject> object);
    /// Whether a press at that position would land on the object or on something inside it.
    static bool CanReach(Ref<SceneObject> object);

    void Tap(Vec2 position);
    void Tap(Ref<SceneObject> object) { Tap(PositionOf(object)); }
    /// By a path for `Scenes::FindObject`, such as "#Close". Throws when there is no such object.
    void Tap(std::string_view objectPath);

    void Press(Vec2 position);
    void Press(Ref<SceneObject> object) { Press(PositionOf(object)); }
    /// Moves there in a straight line.
    void DragTo(Vec2 position, int frames = 1);
    void DragBy(Vec2 offset, int frames = 1) { DragTo(m_position + offset, frames); }
    void Release();

private:
    int m_id;
    Vec2 m_position;
};

/// The active texts that do not fit their rectangles, each as "path: text".
std::vector<std::string> ListOverflowingTexts();
