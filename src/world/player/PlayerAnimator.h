#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// Poses the player: standing or walking, with one arm or both under the load.
class PlayerAnimator : public BaseBehaviour {
public:
    void PlayIdle();
    void PlayWalk();
    /// The walk plays faster the faster the player moves.
    void SetWalkAnimSpeed();
    /// The second arm helps once more than half of the holders are taken.
    void UpdateWeaponHoldingLayers(int numHeld, int maxToHold);

    void Start() override { SetWalkAnimSpeed(); }
    void OnEnable() override { FadeArms(); }

private:
    void FadeArms();
    Routine LerpLayerWeight(int layer, float target);

    Ref<AnimatorHelper> m_animatorHelper;
    float m_walkAnimSpeed = 0;
    bool m_usesRightArm = false;
    bool m_usesLeftArm = false;

    COMPONENT(PlayerAnimator, BaseBehaviour, m_animatorHelper);
};
