/*
 * Empties a bar over the length of the rvSaleCooldown setting, with a star on its edge, then plays
 * the way out and switches the object off.
 */
#include "world/offers/SaleTimerWidget.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "settings/tuning/ZindleGameSettings.h"

void SaleTimerWidget::SaleStarted()
{
    GetObject()->SetActive(true);
    m_animatorHelper->Play(ANIM_APPEAR);
    m_appearParticle->Play();
    // A sale that starts during a countdown begins it afresh; two routines would fight over the
    // same bar.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine SaleTimerWidget::CountDown()
{
    const auto& settings = Vexmoor::GetGameSettings()->brassholtSettings.arcadeIdleSaleSettings;
    // Milliseconds to seconds: 90000 gives 90.
    const float duration = static_cast<float>(settings.rvSaleCooldown) / 1000;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float left = Maths::Clamp01(1 - elapsed / duration);
        m_fillImage->SetFillAmount(left);
        // On a bar 400 wide with 0.25 left, x is (0.25 - 1) * 400 = -300.
        m_starParticleRect->SetAnchoredPosition({ (left - 1) * m_fillImageParent->GetSize().x,
            m_starParticleRect->GetAnchoredPosition().y });
        co_await NextFrame();
    }
    m_animatorHelper->Play(ANIM_DISAPPEAR, Bind(this, [this] { GetObject()->SetActive(false); }));
}
