/*
 * Spawns copies of a template at evenly spaced spline parameters, or logs an error and spawns none
 * when either reference is missing.
 */
#include "framework/patterns/SplinePlacer.h"

#include "core/logging/Debugger.h"
#include "framework/patterns/Spline.h"

void VXGameplay::SplinePlacer::Start()
{
    if (!m_spline || !m_objectToSpawn) {
        Debugger::Error(m_spline ? "Object to spawn on spline is null" : "Spline is null");
        return;
    }
    for (int index = 0; index < Maths::CeilToInt(m_density); ++index) {
        // With a density of 2.5 the copies sit at 0, 0.4 and 0.8, so t stays below 1. A density of
        // 0 or less never enters the loop and so never divides.
        const float t = static_cast<float>(index) / m_density;
        const Ref<SceneObject> copy =
            m_objectToSpawn.Instantiate(m_spline->GetPoint(t), {}, GetObject());
        if (m_faceDirection) {
            copy->LookAt(GetObject()->GetLocalPosition() + m_spline->GetVelocity(t),
                DirectionOf(*GetObject(), m_rotationDirection));
        }
    }
}
