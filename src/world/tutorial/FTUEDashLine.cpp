/*
 * Keeps a two-point line stretched across the floor between two objects, reading their positions
 * again on each update once Config has run, and destroys its own object when either reference is
 * gone.
 */
#include "world/tutorial/FTUEDashLine.h"

#include "engine/render/LineRenderer.h"

void FTUEDashLine::Config(Ref<SceneObject> from, Ref<SceneObject> to, bool canShow)
{
    m_fromTarget = from;
    m_toTarget = to;
    GetObject()->SetActive(canShow);
    PlaceEnds();
    m_canUpdate = true;
}

void FTUEDashLine::Destroy()
{
    m_canUpdate = false;
    GetObject()->Destroy();
}

void FTUEDashLine::Update()
{
    if (!m_canUpdate) {
        return;
    }
    if (m_fromTarget && m_toTarget) {
        PlaceEnds();
    } else {
        Destroy();
    }
}

void FTUEDashLine::PlaceEnds()
{
    const auto floorUnder = [](Ref<SceneObject> target) {
        const Vec3 position = target->GetPosition();
        // The target's own height is dropped, so one at (2, 1.5, 3) gives the point (2, 0.02, 3).
        return Vec3(position.x, POSITION_OFFSET_Y, position.z);
    };
    m_lineRenderer->SetPoint(0, floorUnder(m_fromTarget));
    m_lineRenderer->SetPoint(1, floorUnder(m_toTarget));
}
