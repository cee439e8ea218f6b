/*
 * Reacts to shooter-stage events with door clips and marker flashes. Both door classes count
 * PlayerFinishedShootingStage in a counter of their own and act on its value before raising it, so
 * they have to be subscribed from the first stage on. The enemy classes keep no count: one answers
 * hesitation events, the other passes a scene call on as an event.
 */
#include "levels/shooter/SciFiDoorController.h"

#include "core/animation/AnimatorHelper.h"
#include "world/events/GameplayEvents.h"

void SciFiDoorController::Awake()
{
    GameplayEvents::PlayerFinishedShootingStage.Subscribe(
        this, &SciFiDoorController::OnStageFinished);
}

void SciFiDoorController::OnDestroy()
{
    GameplayEvents::PlayerFinishedShootingStage.Unsubscribe(
        this, &SciFiDoorController::OnStageFinished);
}

void SciFiDoorController::OnStageFinished()
{
    // The count rises even when a door is unset, so a missing first door does not shift the second
    // one's turn.
    if (m_stageCounter == 0 && m_firstDoor) {
        m_firstDoor->Play("SciFi-Door-Open");
    } else if (m_stageCounter == 1 && m_secondDoor) {
        m_secondDoor->Play("Scifi_Door_Open02");
    }
    ++m_stageCounter;
}

void SecondDoorOpener::Awake()
{
    m_animatorHelper = GetComponent<AnimatorHelper>();
    GameplayEvents::PlayerFinishedShootingStage.Subscribe(this, &SecondDoorOpener::OnStageFinished);
}

void SecondDoorOpener::OnDestroy()
{
    GameplayEvents::PlayerFinishedShootingStage.Unsubscribe(
        this, &SecondDoorOpener::OnStageFinished);
}

void SecondDoorOpener::CheckContent() const
{
    if (!GetComponent<AnimatorHelper>()) {
        throw ContentError("a door opener needs an AnimatorHelper beside it");
    }
}

void SecondDoorOpener::OnStageFinished()
{
    // The counter is 0 at the first event and 1 at the second, so only the second opens the door.
    if (m_stageCounter == 1) {
        m_animatorHelper->Play("Scifi_Door_Open02");
    }
    ++m_stageCounter;
}

void EnemyIndicatorController::Awake()
{
    if (m_child) {
        m_childRotation = m_child->GetRotation();
    }
}

void EnemyIndicatorController::OnEnable()
{
    GameplayEvents::PlayerNotInputtedEvent.Subscribe(this, &EnemyIndicatorController::Flash);
}

void EnemyIndicatorController::OnDisable()
{
    GameplayEvents::PlayerNotInputtedEvent.Unsubscribe(this, &EnemyIndicatorController::Flash);
}

void EnemyIndicatorController::Update()
{
    // The rotation captured in Awake is written back each frame, which undoes whatever turn the
    // parent passed down.
    if (m_child) {
        m_child->SetRotation(m_childRotation);
    }
}

void EnemyIndicatorController::Flash()
{
    if (m_animatorHelper) {
        m_animatorHelper->Play(ANIM_FLASH);
    }
}

void EnemyDoorOpener::PlayControlPad()
{
    GameplayEvents::SendDoorOpenerEnemyDefeated();
}
