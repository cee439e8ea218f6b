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
    const float distance =
        glm::distance(m_playerTransform->GetPosition(), GetObject()->GetPosition());
    SetShown(IsEmpty() || distance <= TEXT_SHOW_RADIUS);
}

bool ArcadeIdleBankDisplay::IsEmpty() const
{
    return m_stackableBank->GetNumStacked() == 0;
}

void ArcadeIdleBankDisplay::SetShown(bool isShown)
{
    if (std::exchange(m_displayShown, isShown) != isShown) {
        m_animatorHelper->Play(isShown ? "Appear" : "Disappear");
    }
}

void ArcadeIdleBankDisplay::UpdateDisplayText()
{
    m_worldText->SetText(IsEmpty() ? m_bankEmptyDisplayString
                                   : fmt::format("{}/{}", m_stackableBank->GetNumStacked(),
                                         m_stackableBank->GetStackLimit()));
}
