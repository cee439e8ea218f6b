#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class ParticleSystem;
class SpriteRenderer;

/// The ring over a production table that fills as the next gun is made.
class ArcadeIdleInteractionTimer : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    /// The ring's material property: 0 is empty, 1 full.
    static constexpr std::string_view FILL_PROPERTY = "_Fill";

    void Start() override;

    // Neither does anything, nor calls back, when the timer is that way already.
    void ShowTimer(Callback shownCallback = {});
    void HideTimer(Callback hiddenCallback = {});
    /// From 0 to 1.
    void ManualUpdate(float t);
    void ManuallyShowComplete() { OnTimerComplete(); }

private:
    void UpdateFillMaterial(float t);
    void OnTimerComplete();
    /// Empties the ring for the next time.
    void OnTimerHidden() { UpdateFillMaterial(0); }

    /// Optional.
    Ref<ParticleSystem> m_fullParticleSystem;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SpriteRenderer> m_foreGroundMeshRenderer;
    bool m_isShown = false;

    COMPONENT(ArcadeIdleInteractionTimer, BaseBehaviour, m_fullParticleSystem, m_animatorHelper,
        m_foreGroundMeshRenderer);
};
