/*
 * Takes the shooting stage from its data to its win. Awake hands the stage data to the enemy
 * manager and the customer to the rail; StartMinigame then shows the rapid-fire popup or starts
 * the flow directly. The flow turns the customer and, by timer or player input, sets it moving.
 * When the character controller reports the end through PlayerFinishedShooting, progress and
 * analytics are handled first, then an interstitial leads to WinActions. The popup counter is kept
 * in stored settings so that its rhythm carries over between stages.
 */
#include "levels/shooter/ShootingMinigame.h"

#include "ads/game/AdLocations.h"
#include "analytics/game/MinigameAnalytics.h"
#include "core/animation/AnimatorHelper.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/popups/PopUpBase.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/data/StageData.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/shooter/EnemyManager.h"
#include "levels/shooter/ShootingCharacterController.h"
#include "presentation/popups/PopUpRapidFire.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"

namespace {

using Outcome = StageCompleteAnalytics::Outcome;

} // namespace

void ShootingCustomerAnimator::Awake()
{
    m_animator = m_animatorHelper ? m_animatorHelper->GetAnimator() : nullptr;
}

void ShootingCustomerAnimator::CheckContent() const
{
    if (!m_animatorHelper || !m_bulletSpawner) {
        throw ContentError("a shooting customer needs its animatorHelper and bulletSpawner");
    }
}

void ShootingCustomerAnimator::PlayShootingIdle()
{
    m_animatorHelper->Play("Idle");
}

void ShootingCustomerAnimator::PlayTurn()
{
    m_animatorHelper->Play("Idle_Turn_HeadUP");
}

void ShootingCustomerAnimator::PlayAim(Callback onFinished, bool reverse)
{
    // The reversed branch drops onFinished, so a caller must not wait for it, and does nothing
    // without an Animator. It drives the Animator directly to start at the end of the clip, where
    // a Direction of -1 can run it backwards.
    if (!reverse) {
        m_animatorHelper->SetFloat(DIRECTION, 1);
        m_animatorHelper->Play("Aim", std::move(onFinished));
    } else if (m_animator) {
        m_animatorHelper->SetFloat(DIRECTION, -1);
        m_animator->Play("Aim", 0, 1);
    }
}

void ShootingCustomerAnimator::PlayShoot(Callback onFinished)
{
    // The flash is optional: CheckContent demands the helper and the bullet spawner but not this
    // effect.
    if (m_fireVFX) {
        m_fireVFX->Play();
    }
    m_animatorHelper->Play("Fire", std::move(onFinished));
}

void ShootingCustomerAnimator::PlayCelebration(Callback onFinished)
{
    m_animatorHelper->Play("Celebration", std::move(onFinished));
}

void ShootingItemController::SetData(AssetRef<ShootingCustomerData> data)
{
    m_customerData = std::move(data);
    ProcessData();
}

void ShootingItemController::ProcessData()
{
    // Null data leaves the current model and its animator as they are.
    if (!m_customerData) {
        return;
    }
    UpdateModel(m_customerData->characterModel);
    const Ref<SceneObject> model = ModelInstance();
    // Looked up again after the model changes, because the animator sits on the model and the
    // earlier one belongs to the model before. It is null when there is no model or the model
    // carries none.
    m_shootingCustomerAnimator =
        model ? model->GetComponentInChildren<::ShootingCustomerAnimator>() : nullptr;
}

void ShootingMinigame::CheckContent() const
{
    if (!m_shootingPlayerController || !m_shootingItemController || !m_startShootingCamera) {
        throw ContentError("a shooting minigame needs its shootingPlayerController, "
                           "shootingItemController and startShootingCamera");
    }
}

void ShootingMinigame::Awake()
{
    Minigame::Awake();
    GameplayEvents::PlayerInputInShooting.Subscribe(this, &ShootingMinigame::StartMoving);
    GameplayEvents::PlayerFinishedShooting.Subscribe(
        this, &ShootingMinigame::OnPlayerFinishedShooting);
    GameplayEvents::StartShootingFlow.Subscribe(this, &ShootingMinigame::StartFlow);
    GameplayEvents::PlayerHitEnemy.Subscribe(this, &ShootingMinigame::OnPlayerHitEnemy);
    if (LevelManager::Exist()) {
        LevelManager::Instance()->UnloadMinigameEnvironment();
    }
    // Null when there is no LevelManager or the current stage is of another type; both receivers
    // below are then given null. This belongs in Awake because ShootingCharacterController::Start
    // reads the animator that SetData finds.
    const auto stage = LevelManager::Exist()
        ? std::dynamic_pointer_cast<ShootingStageData>(LevelManager::Instance()->CurrentStageData())
        : nullptr;
    EnemyManager::Instance()->RegisterStageData(stage);
    m_shootingItemController->SetData(stage ? stage->customerData : nullptr);
}

void ShootingMinigame::OnDestroy()
{
    Minigame::OnDestroy();
    GameplayEvents::PlayerInputInShooting.Unsubscribe(this, &ShootingMinigame::StartMoving);
    GameplayEvents::PlayerFinishedShooting.Unsubscribe(
        this, &ShootingMinigame::OnPlayerFinishedShooting);
    GameplayEvents::StartShootingFlow.Unsubscribe(this, &ShootingMinigame::StartFlow);
    GameplayEvents::PlayerHitEnemy.Unsubscribe(this, &ShootingMinigame::OnPlayerHitEnemy);
}

void ShootingMinigame::Start()
{
    if (const auto* settings = Vexmoor::GetGameSettings()) {
        m_shootingSettings = settings->brassholtSettings.shootingSettings;
    }
    const Ref<GameManager> game = GameManager::Instance();
    // On the first shooting after boot the counter starts at its limit, so StartMinigame shows the
    // popup straight away. Otherwise the stored count goes on. StartMinigame relies on this having
    // run.
    if (game->firstShootingOnBoot()) {
        m_popUpCounter = m_shootingSettings.rapidFirePopUpEveryX;
        game->SetFirstShootingOnBoot(false);
        Vexmoor::SetInt(POPUP_COUNTER_KEY, 0);
    } else {
        m_popUpCounter = Vexmoor::GetInt(POPUP_COUNTER_KEY, 0);
    }
    Scenes::SetActive(GetObject()->GetScene());
}

void ShootingMinigame::StartMinigame()
{
    Minigame::StartMinigame();
    // With a limit of 3, a count of 3 shows the popup and becomes 1; the next two stages start
    // directly and raise it to 2 and then 3, and the one after shows the popup again. On the popup
    // branch the flow is not started here but waits for the StartShootingFlow event.
    if (m_popUpCounter == m_shootingSettings.rapidFirePopUpEveryX) {
        VXCore::PopUpBase::ShowPopup<PopUpRapidFire>(PopUpRapidFire::PATH);
        m_popUpCounter = 1;
    } else {
        StartFlow(true);
        ++m_popUpCounter;
    }
    Vexmoor::SetInt(POPUP_COUNTER_KEY, m_popUpCounter);
}

void ShootingMinigame::StartFlow(bool showButton)
{
    if (showButton) {
        GameplayEvents::SendShowRapidFireButton();
    }
    m_shootingPlayerController->TurnAround();
    // The turn begins at once, the idle pose follows at 0.8 seconds and the walk at 1 second.
    // Player input can bring the walk forward, in which case this timer finds the customer no
    // longer waiting and does nothing.
    StartRoutine(CoroutineUtils::Delay(CAMERA_DELAY, Bind(this, &ShootingMinigame::StartMoving)));
    StartRoutine(CoroutineUtils::Delay(IDLE_CAMERA_CHANGE,
        Bind(m_shootingPlayerController, &ShootingCharacterController::SetNoHeadAnimation)));
    m_startShootingCamera->SetPriority(0);
}

void ShootingMinigame::StartMoving()
{
    // The start button and the timer both lead here; only the first sets off from the start.
    if (!m_shootingPlayerController->IsWaiting()) {
        return;
    }
    GameplayEvents::SendPlayerStartedMoving();
    m_shootingPlayerController->MovePlayer();
}

void ShootingMinigame::OnPlayerHitEnemy()
{
    FeedbackAnalytics::SendEvent(FeedbackAnalytics::Feedback::shoot, true);
    // The list may be empty, as CheckContent does not require texts, and then there is nothing to
    // draw from.
    if (!m_shootingFlavourTexts.empty()) {
        GameplayEvents::SendShowFlavourText(
            ListExtensions::GetRandom(m_shootingFlavourTexts), true);
    }
}

void ShootingMinigame::OnPlayerFinishedShooting()
{
    GameManager::Instance()->UpdateLevelProgress();
    EnemyManager::Instance()->ClearAvailableEnemies();
    // Added on first use and kept for later sends.
    if (!m_minigameAnalitics) {
        m_minigameAnalitics = GetObject()->AddComponent<StageCompleteAnalytics>();
    }
    m_minigameAnalitics->SendEvent(Outcome::complete);
    PersistencyManager::Instance()->SetLastMingiameType(MinigameType::SHOOTER);
    // The win hangs on two steps in turn: the delay of one second, then the callback of the
    // interstitial.
    StartRoutine(CoroutineUtils::Delay(FINISH_DELAY, Bind(this, [this] {
        Vexmoor::ShowInterstitialAd(AdLocations::Ints::INTERSTITIAL_AFTER_SHOOTING,
            Bind(this, &ShootingMinigame::WinActions));
    })));
}

void ShootingMinigame::WinActions()
{
    // Tested before the base call, so the sound depends on whether the stage was already complete
    // when this call came.
    if (!m_completed) {
        Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().endCelebration);
    }
    Minigame::WinActions();
}
