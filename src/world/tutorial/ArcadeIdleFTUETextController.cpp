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
    const std::string text =
        textToLocalise.empty() ? "" : Vexmoor::GetLocalisedText(textToLocalise);
    if (text.empty()) {
        // A banner held for its step goes once the step is done, still reading as it did.
        if (m_holdTime <= 0 && std::exchange(m_isShown, false)) {
            Hide();
        } else {
            m_bannerText->SetText("");
        }
        return;
    }
    m_bannerText->SetText(text);
    TryStopDelayCoroutine();
    m_isHolding = false;
    m_isShown = true;
    m_animatorHelper->Play(ANIM_APPEAR, Bind(this, [this] {
        if (m_holdTime > 0) {
            m_delay = StartRoutine(HoldAndHide());
        }
    }));
}

void ArcadeIdleFTUETextController::Hide()
{
    m_animatorHelper->Play(
        ANIM_DISAPPEAR, Bind(this, [this] { m_animatorHelper->Play(ANIM_HIDDEN); }));
}

Routine ArcadeIdleFTUETextController::HoldAndHide()
{
    m_isHolding = true;
    co_await Seconds(m_holdTime);
    m_isHolding = false;
    m_isShown = false;
    Hide();
}
