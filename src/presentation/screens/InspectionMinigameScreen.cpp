/*
 * Hides the hint and stops its countdown while the player drags, and begins a countdown to show it
 * again once the drag ends.
 */
#include "presentation/screens/InspectionMinigameScreen.h"

#include "framework/timing/CoroutineUtils.h"
#include "world/events/GameplayEvents.h"

void InspectionMinigameScreen::Awake()
{
    GameplayEvents::StartInspectionFTUE.Subscribe(this, &InspectionMinigameScreen::ShowHint);
    GameplayEvents::PlayerDragging.Subscribe(this, &InspectionMinigameScreen::OnPlayerDragging);
}

void InspectionMinigameScreen::OnPlayerDragging(bool isDragging)
{
    if (isDragging) {
        // Stopped first, so that a pending countdown cannot bring the hint back mid-drag.
        m_reshow.Stop();
        m_ftue->SetActive(false);
    } else if (!m_reshow) {
        m_reshow = StartRoutine(
            CoroutineUtils::Delay(FTUE_DELAY, Bind(this, &InspectionMinigameScreen::ShowHint)));
    }
}
