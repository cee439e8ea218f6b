#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

/// Enables a lighting only while the main camera faces the way that this object does. One sun
/// cannot light both ends of a room, and a change halfway through turning round goes unnoticed.
class ViewLighting : public BaseBehaviour {
public:
    void LateUpdate() override
    {
        const Vec3 view = Camera::Main()->GetObject()->GetForward();
        m_lighting->SetEnabled(glm::dot(view, GetObject()->GetForward()) > 0);
    }

private:
    Ref<Lighting> m_lighting;

    COMPONENT(ViewLighting, BaseBehaviour, m_lighting);
};
