/*
 * Shows the movement hint over the shop and plays one shared notification for new customers and
 * sales. Input events only record whether a finger is down. HideHintIfTouched combines that record
 * with the timer begun in Start, and the hint goes once both agree.
 */
#include "presentation/screens/ArcadeIdleScreen.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"
#include "presentation/text/LocalisationKeys.h"
#include "world/events/GameplayEvents.h"
#include "world/offers/SaleTimerWidget.h"

using VXGameplay::TouchArea;

void ArcadeIdleScreen::Awake()
{
    GameplayEvents::NewMinigameCustomerEntered.Subscribe(
        this, &ArcadeIdleScreen::OnNewMinigameCustomer);
    GameplayEvents::SaleTriggeredEvent.Subscribe(this, &ArcadeIdleScreen::OnSaleTriggered);
    TouchArea::Input.Subscribe(this, &ArcadeIdleScreen::OnInput);
}

void ArcadeIdleScreen::Start()
{
    m_ftueInfinityControls->SetActive(true);
    Vexmoor::Invoke(Bind(this, [this] { m_canHideFTUE = true; }), FTUE_DELAY_HOLD);
}

void ArcadeIdleScreen::Update()
{
    // A finger held since before the delay ran out may send no new event, so the check is repeated
    // each frame.
    HideHintIfTouched();
}

void ArcadeIdleScreen::OnInput(TouchArea::PressType type)
{
    m_isInputDown = type == TouchArea::PressType::DOWN;
    HideHintIfTouched();
}

void ArcadeIdleScreen::HideHintIfTouched()
{
    if (m_isFTUEShowing && m_canHideFTUE && m_isInputDown) {
        m_isFTUEShowing = false;
        m_ftueInfinityControls->SetActive(false);
    }
}

void ArcadeIdleScreen::OnNewMinigameCustomer()
{
    Announce(LocalisationKeys::ArcadeIdle_MinigameCustomerEnter);
}

void ArcadeIdleScreen::OnSaleTriggered(bool isActive)
{
    if (isActive) {
        Announce(LocalisationKeys::ArcadeIdle_SaleStarted);
        m_saleTimerWidget->SaleStarted();
    }
}

// There is one text and one animator, so a later announcement replaces the words of an earlier
// one.
void ArcadeIdleScreen::Announce(std::string_view textKey)
{
    m_eventNotificationText->SetText(Vexmoor::GetLocalisedText(textKey));
    m_eventNotification->Play(ANIM_NEWCUSTOMER_INTRO);
}
