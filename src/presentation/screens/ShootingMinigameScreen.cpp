/*
 * Turns the events of the rail shooter into changes of what lies over it, and polls what has no
 * event here: the enemy count, the camera's aim and the player's touch. Start takes the totals
 * that the counter and the pips are measured against. Each frame then updates the hint, moves the
 * sights and reports a changed count. The hint has a cycle of its own: a press hides it, a release
 * starts a countdown, and the countdown shows it again.
 */
#include "presentation/screens/ShootingMinigameScreen.h"

#include "ads/game/AdLocations.h"
#include "core/animation/UIAnimator.h"
#include "core/facade/Vexmoor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/shooter/Enemy.h"
#include "levels/shooter/EnemyManager.h"
#include "settings/tuning/ZindleGameSettings.h"
#include "world/events/GameplayEvents.h"

void ShootingMinigameScreen::Awake()
{
    GameplayEvents::PlayerFinishedLastStage.Subscribe(
        this, &ShootingMinigameScreen::OnLastStageFinished);
    GameplayEvents::PlayerStartedMoving.Subscribe(
        this, &ShootingMinigameScreen::OnPlayerStartedMoving);
    GameplayEvents::PlayerFinishedShootingStage.Subscribe(
        this, &ShootingMinigameScreen::OnStageFinished);
    GameplayEvents::ShowReticle.Subscribe(this, &ShootingMinigameScreen::OnShowReticle);
    GameplayEvents::ShowShootingFTUE.Subscribe(this, &ShootingMinigameScreen::OnShowShootingFTUE);
    GameplayEvents::ShowRapidFireButton.Subscribe(
        this, &ShootingMinigameScreen::OnShowRapidFireButton);
    m_reticle->SetActive(false);
}

// Mirrors Awake pair by pair; a subscription added there needs its counterpart here.
void ShootingMinigameScreen::OnDestroy()
{
    GameplayEvents::PlayerFinishedLastStage.Unsubscribe(
        this, &ShootingMinigameScreen::OnLastStageFinished);
    GameplayEvents::PlayerStartedMoving.Unsubscribe(
        this, &ShootingMinigameScreen::OnPlayerStartedMoving);
    GameplayEvents::PlayerFinishedShootingStage.Unsubscribe(
        this, &ShootingMinigameScreen::OnStageFinished);
    GameplayEvents::ShowReticle.Unsubscribe(this, &ShootingMinigameScreen::OnShowReticle);
    GameplayEvents::ShowShootingFTUE.Unsubscribe(this, &ShootingMinigameScreen::OnShowShootingFTUE);
    GameplayEvents::ShowRapidFireButton.Unsubscribe(
        this, &ShootingMinigameScreen::OnShowRapidFireButton);
}

void ShootingMinigameScreen::Start()
{
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    m_totalEnemies = enemies->GetCount();
    const Ref<EnemyStagesController> stages = enemies->GetEnemyStagesController();
    // Without a stages controller the count is 0, which hides every pip and connector.
    const auto stageCount = stages ? std::ssize(stages->GetStages()) : 0;
    for (int i = 0; i < std::ssize(m_pipsStructs); ++i) {
        const PipStruct& pip = m_pipsStructs[i];
        // With 3 stages and 5 pips, pips 0 to 2 show, and connectors 0 and 1. The last visible pip
        // has none, since it would lead to a hidden one.
        pip.pip->SetActive(i < stageCount);
        if (pip.dots) {
            pip.dots->SetActive(i + 1 < stageCount);
        }
    }
}

void ShootingMinigameScreen::Update()
{
    UpdateHint();
    PlaceReticle();
    const int enemiesLeft = EnemyManager::Instance()->GetCount();
    m_enemiesLeftText->SetText(fmt::format("{}/{}", enemiesLeft, m_totalEnemies));
    // Stores the new count and compares the old one in a single step. The field starts at -1,
    // which no real count equals, so the first frame reports too. With 9 of 12 enemies left the
    // text reads 9/12 and 0.75 is sent.
    if (std::exchange(m_enemiesLeft, enemiesLeft) != enemiesLeft) {
        m_enemiesLeftChanged.Send(
            Maths::Divide(static_cast<float>(enemiesLeft), static_cast<float>(m_totalEnemies)));
    }
}

void ShootingMinigameScreen::PlaceReticle()
{
    // A shot goes where the camera looks. The screen's rectangle stops short of the banner below,
    // so its middle lies above that, and the sights would show the shot higher than it goes.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_reticle->IsActiveInHierarchy()) {
        return;
    }
    const Ref<SceneObject> eye = camera->GetObject();
    // The point lies one unit ahead of the eye, as the eye's own position has no direction to
    // project. Any distance straight ahead would land on the same spot of the screen.
    const Vec3 sights = camera->WorldToScreenPoint(eye->GetPosition() + eye->GetForward());
    // Only x and y follow the aim; the depth stays as it was laid out.
    m_reticle->SetPosition({ sights.x, sights.y, m_reticle->GetPosition().z });
}

void ShootingMinigameScreen::UpdateHint()
{
    if (!m_showFtue) {
        return;
    }
    const bool isPressed = Input::IsPressed();
    if (isPressed) {
        // Also empties the handle, so that the next release can start a new countdown.
        CancelReshow();
        m_ftue->SetActive(false);
    } else if (std::exchange(m_wasPressed, false) && !m_reshow) {
        m_reshow = StartRoutine(
            CoroutineUtils::Delay(FTUE_DELAY, Bind(this, &ShootingMinigameScreen::ShowHint)));
    }
    // Remembers a press until the release uses it up. A countdown therefore starts once for each
    // release, and not while the player has yet to touch the screen.
    m_wasPressed = m_wasPressed || isPressed;
}

void ShootingMinigameScreen::CancelReshow()
{
    m_reshow.Stop();
    // UpdateHint tests the handle to see whether a countdown is pending, so it must not keep the
    // stopped one.
    m_reshow = {};
}

// Only switches the press and release cycle of UpdateHint on or off; the hint object itself is
// left as it is.
void ShootingMinigameScreen::OnShowShootingFTUE(bool show)
{
    m_showFtue = show;
    if (!show) {
        CancelReshow();
    }
}

void ShootingMinigameScreen::OnLastStageFinished()
{
    m_showFtue = false;
    CancelReshow();
    // Rapid fire ends with the last stop, so it is no longer offered.
    m_rapidFireButton->SetActive(false);
}

void ShootingMinigameScreen::OnPlayerStartedMoving()
{
    m_reticle->SetActive(true);
    // Placing is skipped while the sights are hidden, so they are put right as they appear and not
    // a frame later.
    PlaceReticle();
    // Once under way the button has nothing left to start.
    m_startButton->SetActive(false);
}

void ShootingMinigameScreen::OnShowReticle(bool show)
{
    m_reticle->SetActive(show);
    PlaceReticle();
    m_ftue->SetActive(show);
}

void ShootingMinigameScreen::OnStageFinished()
{
    // A stage with no pip, or with an empty entry, plays nothing, but the counter below still
    // advances, so later stages keep to their own pips.
    if (m_pipCounter < std::ssize(m_pips) && m_pips[m_pipCounter]) {
        m_pips[m_pipCounter]->PlayAnimation("LevelPip-Completed");
    }
    ++m_pipCounter;
}

void ShootingMinigameScreen::OnShowRapidFireButton()
{
    const auto* settings = Vexmoor::GetGameSettings();
    // Missing settings count as off.
    const bool isOn = settings && settings->brassholtSettings.shootingSettings.rapidFireButtonOnOff;
    m_rapidFireButton->SetActive(isOn);
}

void ShootingMinigameScreen::OnStartButtonPressed()
{
    GameplayEvents::SendPlayerInputInShooting();
    m_startButton->SetActive(false);
}

void ShootingMinigameScreen::OnRapidFirePressed()
{
    // Rapid fire is enabled in the callback given to the ad, not by the press itself, so the offer
    // stays up until then.
    Vexmoor::ShowRewardAd(AdLocations::Reward::RAPID_FIRE_PRESSED, Bind(this, [this] {
        GameplayEvents::SendEnableRapidFire();
        m_rapidFireButton->SetActive(false);
    }));
}
