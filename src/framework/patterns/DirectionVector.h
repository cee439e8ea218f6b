/*
 * Turns a named direction of an object into a vector through the object's own transform.
 */
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace VXGameplay {

/// One of an object's own six directions.
enum class DirectionVector { UP, DOWN, FORWARD, BACKWARD, LEFT, RIGHT };

inline Vec3 DirectionOf(const SceneObject& object, DirectionVector direction)
{
    // Indexed by the enum's value, so both orders must match.
    const std::array local { Maths::UP, -Maths::UP, Maths::FORWARD, -Maths::FORWARD, -Maths::RIGHT,
        Maths::RIGHT };
    return object.TransformDirection(local.at(static_cast<size_t>(direction)));
}

} // namespace VXGameplay
