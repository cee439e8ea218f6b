#pragma once

#include "support/Finger.h"

/// A thumb on the shop's joystick. It drags from low on the screen toward where the player should
/// go, as seen by the camera, and follows the floor's paths round whatever is in the way.
class Joystick {
public:
    Joystick(Ref<SceneObject> player, Ref<SceneObject> camera) : m_player(player), m_camera(camera)
    {
    }

    /// Steers there and lets go. Answers false when the player is not there within that time.
    [[nodiscard]] bool WalkTo(Vec3 place, float seconds = 20);

private:
    /// The next corner of the way on the floor, or the place itself when there is no such way.
    Vec3 NextCorner(Vec3 place) const;

    Ref<SceneObject> m_player;
    Ref<SceneObject> m_camera;
    Finger m_finger;
};
