#pragma once

#include "engine/scene/ActionList.h"
#include "framework/screens/Screen.h"

class Text;
class UIAnimator;

/// Lies over the rail shooter: the sights while a stop is fought, how many enemies are still up,
/// one pip a stop that lights as the stop is cleared, the start button, the rapid-fire offer, and
/// a hint of how to aim that comes back whenever the player lets go for a while.
class ShootingMinigameScreen : public VXUserInterface::Screen {
public:
    static constexpr float FTUE_DELAY = 3;

    struct PipStruct {
        Ref<SceneObject> pip;
        /// The connector to the next pip, if it has one.
        Ref<SceneObject> dots;

        FIELDS(pip, dots);
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnStartButtonPressed();
    void OnRapidFirePressed();

private:
    void UpdateHint();
    /// Puts the sights where the camera looks.
    void PlaceReticle();
    void ShowHint() { m_ftue->SetActive(true); }
    void CancelReshow();
    void OnLastStageFinished();
    void OnPlayerStartedMoving();
    void OnStageFinished();
    void OnShowReticle(bool show);
    void OnShowShootingFTUE(bool show);
    void OnShowRapidFireButton();

    Ref<SceneObject> m_startButton;
    Ref<SceneObject> m_ftue;
    Ref<SceneObject> m_reticle;
    Ref<SceneObject> m_rapidFireButton;
    Ref<Text> m_enemiesLeftText;
    /// Sent the share of the enemies still up, 0 to 1, whenever it changes.
    ActionListWith<float> m_enemiesLeftChanged;
    std::vector<Ref<UIAnimator>> m_pips;
    std::vector<PipStruct> m_pipsStructs;

    int m_totalEnemies = 0;
    int m_enemiesLeft = -1;
    bool m_showFtue = false;
    bool m_wasPressed = false;
    RoutineHandle m_reshow;
    int m_pipCounter = 0;

    COMPONENT(ShootingMinigameScreen, VXUserInterface::Screen, m_startButton, m_ftue, m_reticle,
        m_rapidFireButton, m_enemiesLeftText, m_enemiesLeftChanged, m_pips, m_pipsStructs);
    METHODS(OnStartButtonPressed, OnRapidFirePressed);
};
