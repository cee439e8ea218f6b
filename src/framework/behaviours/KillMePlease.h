#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Destroys its object some seconds after it wakes, or with `onAwake` off after it starts: so an
/// object made switched off lives on until it has been switched on and has started.
class KillMePlease : public BaseBehaviour {
public:
    void Awake() override
    {
        if (m_onAwake) {
            GetObject()->Destroy(m_killTime);
        }
    }
    void Start() override
    {
        if (!m_onAwake) {
            GetObject()->Destroy(m_killTime);
        }
    }

private:
    bool m_onAwake = true;
    float m_killTime = 0;

    COMPONENT(KillMePlease, BaseBehaviour, m_onAwake, m_killTime);
};

/// A marker for the authors of a scene: a box collider that is meant to fit its object's model.
class MatchBoxCollider : public BaseBehaviour {
    COMPONENT(MatchBoxCollider, BaseBehaviour);
};
