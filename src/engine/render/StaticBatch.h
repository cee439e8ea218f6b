#pragma once

#include "engine/scene/Component.h"

/// Draws the still meshes under its object together: one mesh for each material, shadow and
/// layer, so that scenery of many small models costs a draw call or two rather than one for each
/// kind of model. It gathers them as it starts: those that are switched on, have one sub-mesh, one
/// material and no values of their own, and follow no bones. Their objects stay as they were, but
/// draw no more; whatever is switched on, moved or repainted later draws nothing new here.
class StaticBatch : public Component {
public:
    void Start() override;

private:
    /// With more than 0, the parts are also grouped by squares of this side on the ground, so that
    /// a camera can still leave out those that it does not see.
    float m_cellSize = 0;

    COMPONENT(StaticBatch, Component, m_cellSize);
};
