#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// A figure that agents step round as they step round each other, though it is moved by other
/// means, as one steered by hand is. Like an agent, it never keeps one from arriving.
class NavMeshObstacle : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float GetRadius() const { return m_radius; }

private:
    friend class NavigationSystem;

    float m_radius = 0.4f;

    /// Where it stood at the last step, from which its velocity is taken.
    std::optional<Vec3> m_lastPosition;

    COMPONENT(NavMeshObstacle, Component, m_radius);
};
