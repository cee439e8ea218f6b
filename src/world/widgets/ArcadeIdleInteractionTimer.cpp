/*
 * Shows and hides a timer object with animations, while its fill is driven from outside through
 * ManualUpdate. m_isShown flips as soon as a show or hide is asked for, ahead of the animation.
 */
#include "world/widgets/ArcadeIdleInteractionTimer.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void ArcadeIdleInteractionTimer::Start()
{
    // Uses the flag rather than plain false, so a ShowTimer call made before Start is not undone.
    GetObject()->SetActive(m_isShown);
}

void ArcadeIdleInteractionTimer::ShowTimer(Callback shownCallback)
{
    if (!std::exchange(m_isShown, true)) {
        GetObject()->SetActive(true);
        m_animatorHelper->Play(ANIM_APPEAR, std::move(shownCallback));
    }
}

void ArcadeIdleInteractionTimer::HideTimer(Callback hiddenCallback)
{
    if (std::exchange(m_isShown, false)) {
        m_animatorHelper->Play(ANIM_DISAPPEAR, Bind(this, [this, hiddenCallback] {
            // The object is switched off last, after the caller's callback and the emptying of the
            // ring.
            CallIfSet(hiddenCallback);
            OnTimerHidden();
            GetObject()->SetActive(false);
        }));
    }
}

void ArcadeIdleInteractionTimer::ManualUpdate(float t)
{
    UpdateFillMaterial(t);
    // A value of 0.5 only fills the ring; 1 or more also plays the particles, if there are some.
    if (t >= 1) {
        OnTimerComplete();
    }
}

void ArcadeIdleInteractionTimer::OnTimerComplete()
{
    if (m_fullParticleSystem) {
        m_fullParticleSystem->Play();
    }
}

void ArcadeIdleInteractionTimer::UpdateFillMaterial(float t)
{
    m_foreGroundMeshRenderer->GetMaterial()->SetFloat(FILL_PROPERTY, t);
}
