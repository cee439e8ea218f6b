#pragma once

#include "support/Finger.h"

#include <optional>

/// A thumb on the shop's joystick. It drags from low on the screen toward where the player should
/// go, as seen by the camera, and follows the floor's paths round whatever is in the way.
class Joystick {
public:
    Joystick(Ref<SceneObject> player, Ref<SceneObject> camera) : m_player(player), m_camera(camera)
    {
    }

    /// Steers there and lets go. Answers false when the player is not there within that time.
    [[nodiscard]] bool WalkTo(Vec3 place, float seconds = 20);
    /// Walks round that spot, as one would round a pad that does something unwanted.
    void Avoid(std::optional<Vec3> spot) { m_avoided = spot; }

private:
    /// The next corner of the way on the floor, or the place itself when there is no such way.
    Vec3 NextCorner(Vec3 place) const;

    /// The way round what is avoided, or else the corner itself. Nothing is avoided on the way to
    /// a place beside it.
    Vec3 Detour(Vec3 corner, Vec3 place) const;

    Ref<SceneObject> m_player;
    Ref<SceneObject> m_camera;
    Finger m_finger;
    std::optional<Vec3> m_avoided;
};
