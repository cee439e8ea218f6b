/*
 * Counts down the bar of the offer and starts the shooting flow when the player declines, the time
 * runs out or the video has been watched. Update declines by itself once the bar is empty, and
 * m_accepted holds the countdown while the video is asked for.
 */
#include "presentation/popups/PopUpRapidFire.h"

#include "ads/game/AdLocations.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/ConfigParams.h"
#include "world/events/GameplayEvents.h"

void PopUpRapidFire::Start()
{
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().rapidFirePopup);
    StartRoutine(CoroutineUtils::Delay(
        NO_THANKS_DELAY, [this] { m_noThanksButton->GetObject()->SetActive(true); }));
}

void PopUpRapidFire::Update()
{
    if (m_accepted || IsClosing()) {
        return;
    }
    const float duration = ConfigParams::Instance()->shootingSettings.rapidFirePopUpDuration;
    // With a duration of 5 s, 2 s elapsed leave 1 - 0.4 = 0.6 of the bar.
    const float left = 1 - Maths::Clamp01(Maths::Divide(m_timeElapsed, duration, 1));
    m_fillBar->SetFillAmount(left);
    m_timeElapsed += Time::Delta();
    if (left <= 0) {
        OnNoThanksPressed();
    }
}

void PopUpRapidFire::OnNoThanksPressed()
{
    if (!IsClosing()) {
        GameplayEvents::SendStartShootingFlow(true);
        OnClosedPopUpPressed();
    }
}

void PopUpRapidFire::OnRapidFirePressed()
{
    m_accepted = true;
    // The second callback clears the flag, so the countdown goes on from where it stopped.
    Vexmoor::ShowRewardAd(AdLocations::Reward::RAPID_FIRE_PRESSED,
        Bind(this, &PopUpRapidFire::OnVideoWatched), Bind(this, [this] { m_accepted = false; }));
}

void PopUpRapidFire::OnVideoWatched()
{
    // Sent even if the pop-up is already closing, and ahead of the flow event.
    GameplayEvents::SendEnableRapidFire();
    if (!IsClosing()) {
        GameplayEvents::SendStartShootingFlow(false);
        Close();
    }
}
