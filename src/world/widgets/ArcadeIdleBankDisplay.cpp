/*
 * Writes a bank's count and limit when the bank reports an update, and shows or hides that text by
 * the player's distance. An empty bank overrides the distance: UpdateDisplayText shows the
 * display, and Update then leaves it alone until something is stacked.
 */
#include "world/widgets/ArcadeIdleBankDisplay.h"

#include "core/animation/AnimatorHelper.h"
#include "engine/ui/Text.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/player/Player.h"
#include "world/stacks/WeaponStackableBank.h"

#include <fmt/format.h>

void ArcadeIdleBankDisplay::Awake()
{
    m_stackableBank->StackableBankUpdated.Subscribe(
        this, &ArcadeIdleBankDisplay::UpdateDisplayText);
}

void ArcadeIdleBankDisplay::OnDestroy()
{
    // Skipped when there is no bank left to unsubscribe from.
    if (m_stackableBank) {
        m_stackableBank->StackableBankUpdated.UnsubscribeAll(this);
    }
}

void ArcadeIdleBankDisplay::Start()
{
    m_playerTransform = ArcadeIdleManager::Instance()->ArcadeIdlePlayer()->GetObject();
    UpdateDisplayText();
}

void ArcadeIdleBankDisplay::Update()
{
    if (!IsEmpty()) {
        TryShowDisplay();
    }
}

void ArcadeIdleBankDisplay::TryShowDisplay()
{
    const float distance =
        glm::distance(m_playerTransform->GetPosition(), GetObject()->GetPosition());
    // At exactly 5 away the display still shows.
    if (distance <= TEXT_SHOW_RADIUS) {
        ShowDisplay();
    } else {
        HideDisplay();
    }
}

bool ArcadeIdleBankDisplay::IsEmpty() const
{
    return m_stackableBank->GetNumStacked() == 0;
}

void ArcadeIdleBankDisplay::ShowDisplay()
{
    // exchange sets the flag and returns its old value, so calling this every frame plays the
    // animation once.
    if (!std::exchange(m_displayShown, true)) {
        m_animatorHelper->Play(ANIM_APPEAR);
    }
}

void ArcadeIdleBankDisplay::HideDisplay()
{
    if (std::exchange(m_displayShown, false)) {
        m_animatorHelper->Play(ANIM_DISAPPEAR);
    }
}

void ArcadeIdleBankDisplay::UpdateDisplayText()
{
    if (IsEmpty()) {
        // Needed here because Update does no distance check on an empty bank, so a display hidden
        // at that moment would stay hidden.
        ShowDisplay();
        UpdateDisplayToShowEmptyBank();
        return;
    }
    m_worldText->SetText(
        fmt::format("{}/{}", m_stackableBank->GetNumStacked(), m_stackableBank->GetStackLimit()));
}

void ArcadeIdleBankDisplay::UpdateDisplayToShowEmptyBank()
{
    m_worldText->SetText(m_bankEmptyDisplayString);
}
