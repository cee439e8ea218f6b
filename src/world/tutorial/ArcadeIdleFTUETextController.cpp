#include "world/tutorial/ArcadeIdleFTUETextController.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"
#include "world/events/GameplayEvents.h"

void ArcadeIdleFTUETextController::Awake()
{
    GameplayEvents::ShowFTUETextEvent.Subscribe(this, &ArcadeIdleFTUETextController::ShowFTUEText);
}

void ArcadeIdleFTUETextController::OnEnable()
{
    // A level that begins while the banner is up ends the routine that would take it down.
    if (m_isHolding) {
        m_delay = StartRoutine(HoldAndHide());
    }
}

void ArcadeIdleFTUETextController::Start()
{
    m_animatorHelper->Play(ANIM_HIDDEN);
}

void ArcadeIdleFTUETextController::ShowFTUEText(const std::string& textToLocalise)
{
    m_bannerText->SetText(textToLocalise.empty() ? "" : Vexmoor::GetLocalisedText(textToLocalise));
    if (m_bannerText->GetText().empty()) {
        return;
    }
    TryStopDelayCoroutine();
    m_isHolding = false;
    m_animatorHelper->Play(
        ANIM_APPEAR, Bind(this, [this] { m_delay = StartRoutine(HoldAndHide()); }));
}

Routine ArcadeIdleFTUETextController::HoldAndHide()
{
    m_isHolding = true;
    co_await Seconds(m_holdTime);
    m_isHolding = false;
    m_animatorHelper->Play(
        ANIM_DISAPPEAR, Bind(this, [this] { m_animatorHelper->Play(ANIM_HIDDEN); }));
}
