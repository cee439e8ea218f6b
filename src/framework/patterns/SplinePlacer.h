#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "framework/patterns/DirectionVector.h"

namespace VXGameplay {

class Spline;

/// Lays copies of a template along a spline when it starts.
class SplinePlacer : public BaseBehaviour {
public:
    void Start() override;

private:
    Ref<Spline> m_spline;
    /// How many copies the whole spline holds.
    float m_density = 3;
    Template<> m_objectToSpawn;
    bool m_faceDirection = false;
    /// Which of the placer's directions is up for a copy that faces along the spline.
    DirectionVector m_rotationDirection = DirectionVector::UP;

    COMPONENT(SplinePlacer, BaseBehaviour, m_spline, m_density, m_objectToSpawn, m_faceDirection,
        m_rotationDirection);
};

} // namespace VXGameplay
