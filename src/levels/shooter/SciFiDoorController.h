#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

/// Two doors across the rail: the first opens when the first stop is cleared, the second when the
/// second is.
class SciFiDoorController : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageFinished();

    Ref<AnimatorHelper> m_firstDoor;
    Ref<AnimatorHelper> m_secondDoor;
    int m_stageCounter = 0;

    COMPONENT(SciFiDoorController, BaseBehaviour, m_firstDoor, m_secondDoor);
};

/// A door that opens when the second stop is cleared.
class SecondDoorOpener : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void CheckContent() const override;

private:
    void OnStageFinished();

    Ref<AnimatorHelper> m_animatorHelper;
    int m_stageCounter = 0;

    COMPONENT(SecondDoorOpener, BaseBehaviour);
};

/// The marker of an enemy, which flashes while the player hesitates. Its child keeps its own
/// orientation however the marker turns.
class EnemyIndicatorController : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_FLASH = "Flash";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Flash();

    Ref<AnimatorHelper> m_animatorHelper;
    Ref<SceneObject> m_child;
    Quat m_childRotation { 1, 0, 0, 0 };

    COMPONENT(EnemyIndicatorController, BaseBehaviour, m_animatorHelper, m_child);
};

/// An enemy who works a control pad. The scene says when: a clip's event, or the enemy's own
/// `onStunned`.
class EnemyDoorOpener : public BaseBehaviour {
public:
    void PlayControlPad();

    COMPONENT(EnemyDoorOpener, BaseBehaviour);
    METHODS(PlayControlPad);
};
