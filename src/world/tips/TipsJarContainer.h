#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// The tip jar's place on the screen, from which it slides away when a stage needs the room.
class TipsJarContainer : public BaseBehaviour {
public:
    /// The one that woke last; none while no scene has one.
    static Ref<TipsJarContainer> Current() { return s_current; }

    void MoveOutOfScreen();
    void MoveBackIn();
    /// How long a move out or back in takes.
    float GetSlideDuration() const { return m_moveOutOfScreenDuration; }

    void Awake() override { s_current = this; }

private:
    void Slide(Vec3 from, Vec3 to, Callback arrived = {});

    static inline Ref<TipsJarContainer> s_current;

    Ref<SceneObject> m_tipsJar;
    Ref<SceneObject> m_outOfScreenPos;
    float m_moveOutOfScreenDuration = 0.3f;

    COMPONENT(
        TipsJarContainer, BaseBehaviour, m_tipsJar, m_outOfScreenPos, m_moveOutOfScreenDuration);
};
