/*
 * Runs the offer as a chain of animations, from opening through one answer to closing. `Config`
 * wires the buttons and starts `Open`; whichever button is pressed first goes through `Answer`,
 * which stops the opening, plays the press and then starts `ClosePopUp`. Accepting differs from
 * refusing mainly in the callback it hands along, which loads the level once the panels have gone.
 */
#include "world/counter/ArcadeIdleMinigamePopUp.h"

#include "analytics/game/MinigameAnalytics.h"
#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levels/cameras/TransitionManager.h"
#include "levels/data/CustomerData.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "world/economy/ArcadeIdleManager.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

void ArcadeIdleMinigamePopUp::Config(const AssetRef<CustomerData>& customerData)
{
    m_playMinigameButton->OnClick().Subscribe(
        this, &ArcadeIdleMinigamePopUp::OnMinigameButtonPressed);
    m_noThanksButton->OnClick().Subscribe(this, &ArcadeIdleMinigamePopUp::OnNoThanksPressed);
    UpdateVisuals(customerData->customerIcon);
    m_opening = StartRoutine(Open());
}

void ArcadeIdleMinigamePopUp::UpdateVisuals(AssetRef<Sprite> customerIcon)
{
    m_customerIcon->SetSprite(std::move(customerIcon));
}

Routine ArcadeIdleMinigamePopUp::PlayThrough(Ref<AnimatorHelper> animator, std::string_view state)
{
    // The flag is shared and not a local, because `Answer` may stop the opening while an animation
    // still holds the callback. The callback then writes to memory that it keeps alive itself.
    const auto hasFinished = std::make_shared<bool>(false);
    animator->Play(state, [hasFinished] { *hasFinished = true; });
    co_await Until([hasFinished] { return *hasFinished; });
}

Routine ArcadeIdleMinigamePopUp::Open()
{
    co_await PlayThrough(m_popUpAnimator, ANIM_APPEAR);
    co_await PlayThrough(m_customerPanelAnimator, ANIM_APPEAR);
    PlayCustomerAudio();
    co_await Seconds(CUSTOMER_APPEAR_DELAY);

    m_minigameButtonAnimator->Play(ANIM_APPEAR);
    // The flag is set when an offer is accepted, so until then only the play button appears.
    // Afterwards the refusal follows 1.5 seconds after the customer's sound: 0.5 before the play
    // button and 1 more after it.
    if (ArcadeIdleFTUEManager::IsFlagSet(NO_THANKS_FTUE_KEY)) {
        co_await Seconds(NO_THANKS_DELAY);
        m_noThanksAnimator->Play(ANIM_APPEAR);
        m_isNoThanksShown = true;
    }
}

void ArcadeIdleMinigamePopUp::PlayCustomerAudio()
{
    const AssetRef<CustomerData> customer =
        PersistencyManager::Instance()->GetCurrentCustomerData();
    const auto& sounds = VXCore::Zuvadiri::Audio()->AudioSoundList();
    // Without a customer record the female sounds are used.
    Vexmoor::PlayRandomOneShotSFX(
        customer && customer->isMale ? sounds.maleGrunt : sounds.femaleGrunt);
}

void ArcadeIdleMinigamePopUp::OnMinigameButtonPressed()
{
    if (m_isAnswered) {
        return;
    }
    ArcadeIdleFTUEManager::SetFlag(NO_THANKS_FTUE_KEY);
    ArcadeIdleFTUEManager::Instance()->EndFTUEStage(
        ArcadeIdleGameEnums::FtueStage::MINIGAME_CUSTOMER);
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleAcceptMinigame);
    ArcadeIdleManager::Instance()->GetArcadeIdleEndAnalytics()->OnArcadeIdleEnded();
    Answer(m_minigameButtonAnimator, &LoadMingame);
}

void ArcadeIdleMinigamePopUp::OnNoThanksPressed()
{
    if (!m_isAnswered) {
        Vexmoor::PlayOneShotSFX(
            VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleRejectMinigame);
        Answer(m_noThanksAnimator, {});
    }
}

void ArcadeIdleMinigamePopUp::Answer(Ref<AnimatorHelper> button, Callback onClosed)
{
    m_isAnswered = true;
    // Otherwise the opening could still bring in the refusal button while the pop-up closes. An
    // answer within its 1 second delay leaves `m_isNoThanksShown` false, and `ClosePopUp` then
    // skips that button.
    StopRoutine(m_opening);
    button->Play(
        BUTTON_ANIM_PRESSED, Bind(this, [this, onClosed] { StartRoutine(ClosePopUp(onClosed)); }));
}

Routine ArcadeIdleMinigamePopUp::ClosePopUp(Callback onClosed)
{
    ToggleStaticBackground(true);
    m_minigameButtonAnimator->Play(ANIM_DISAPPEAR);
    if (m_isNoThanksShown) {
        m_noThanksAnimator->Play(ANIM_DISAPPEAR);
    }
    co_await PlayThrough(m_customerPanelAnimator, ANIM_DISAPPEAR);
    co_await PlayThrough(m_popUpAnimator, ANIM_DISAPPEAR);

    // The level load, if there is one, is requested first. Listeners hear next, before `Close`, so
    // they can still unsubscribe from this pop-up.
    CallIfSet(onClosed);
    OnShopClosed.Send();
    Close(true);
}

void ArcadeIdleMinigamePopUp::LoadMingame()
{
    TransitionManager::Instance()->StartFadeTransition(
        CameraManager::CameraType::NONE, [] { GameManager::Instance()->LoadMinigame(); });
}
