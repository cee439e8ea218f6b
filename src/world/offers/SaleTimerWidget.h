#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;
class Image;
class ParticleSystem;
class RectTransform;

/// A bar on the shop's screen that runs down from the start of a sale until the next can be had.
class SaleTimerWidget : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";

    /// Switches it on. It switches itself off.
    void SaleStarted();

private:
    Routine CountDown();

    Ref<Image> m_fillImage;
    Ref<RectTransform> m_fillImageParent;
    /// Rides on the edge of the fill. It is anchored at the bar's right end.
    Ref<RectTransform> m_starParticleRect;
    Ref<AnimatorHelper> m_animatorHelper;
    Ref<ParticleSystem> m_appearParticle;

    COMPONENT(SaleTimerWidget, BaseBehaviour, m_fillImage, m_fillImageParent, m_starParticleRect,
        m_animatorHelper, m_appearParticle);
};
