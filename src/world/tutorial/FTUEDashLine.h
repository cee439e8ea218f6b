#pragma once

#include "core/behaviour/BaseBehaviour.h"

class LineRenderer;

/// A line on the floor that follows two objects, and goes when either of them does.
class FTUEDashLine : public BaseBehaviour {
public:
    static constexpr float POSITION_OFFSET_Y = 0.02f;

    void Config(Ref<SceneObject> from, Ref<SceneObject> to, bool canShow);
    Ref<SceneObject> GetTarget() const { return m_toTarget; }
    void SetTarget(Ref<SceneObject> to) { m_toTarget = to; }
    void Destroy();

    void Update() override;

private:
    void PlaceEnds();

    Ref<LineRenderer> m_lineRenderer;
    Ref<SceneObject> m_fromTarget;
    Ref<SceneObject> m_toTarget;
    bool m_canUpdate = false;

    COMPONENT(FTUEDashLine, BaseBehaviour, m_lineRenderer);
};
