/*
 * Slides the tip jar off the screen and back, keeping it inactive while it is away.
 */
#include "world/tips/TipsJarContainer.h"

#include "engine/ui/Canvas.h"
#include "framework/timing/CoroutineUtils.h"

void TipsJarContainer::MoveOutOfScreen()
{
    Canvas::ForceUpdateCanvases();
    Slide(m_tipsJar->GetPosition(), m_outOfScreenPos->GetPosition(),
        Bind(this, [this] { m_tipsJar->SetActive(false); }));
}

void TipsJarContainer::MoveBackIn()
{
    m_tipsJar->SetActive(true);
    Slide(m_outOfScreenPos->GetPosition(), GetObject()->GetPosition());
}

void TipsJarContainer::Slide(Vec3 from, Vec3 to, Callback arrived)
{
    // A jar called back midway must not be switched off by the slide out that it interrupts.
    StopAllRoutines();
    StartRoutine(CoroutineUtils::MoveTo(m_tipsJar, from, to, m_moveOutOfScreenDuration,
        { .finishedCallback = std::move(arrived) }));
}
