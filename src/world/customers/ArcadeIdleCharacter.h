#pragma once

#include "core/animation/AnimatorHelper.h"

#include <vector>

class ArcadeIdleWeaponHolder;

/// The model that a shopper wears, with the places at which it carries things.
class ArcadeIdleCharacter : public BaseBehaviour {
public:
    /// In the hand.
    Ref<SceneObject> GunHolder() const { return m_gunHolder; }
    const std::vector<Ref<ArcadeIdleWeaponHolder>>& WeaponHolders() const
    {
        return m_weaponHolders;
    }
    Ref<::AnimatorHelper> AnimatorHelper() const { return m_animatorHelper; }

    /// Whether it brings no controller of its own, and so takes the shoppers' common one.
    bool ShouldOverrideController() const { return !m_overrideArcadeIdleController; }
    /// Puts on its own controller, if it has one.
    void SetArcadeIdleAnimator()
    {
        if (m_overrideArcadeIdleController) {
            m_animatorHelper->GetAnimator()->SetController(m_overrideArcadeIdleController);
        }
    }

private:
    Ref<SceneObject> m_gunHolder;
    std::vector<Ref<ArcadeIdleWeaponHolder>> m_weaponHolders;
    Ref<::AnimatorHelper> m_animatorHelper;
    AssetRef<AnimatorController> m_overrideArcadeIdleController;

    COMPONENT(ArcadeIdleCharacter, BaseBehaviour, m_gunHolder, m_weaponHolders, m_animatorHelper,
        m_overrideArcadeIdleController);
};
