#pragma once

#include "framework/screens/Screen.h"

/// Lies over the inspection, and shows how to move the glass until the player does, and again
/// whenever they have let go of it for a while.
class InspectionMinigameScreen : public VXUserInterface::Screen {
public:
    static constexpr float FTUE_DELAY = 5;

    void Awake() override;

private:
    void ShowHint() { m_ftue->SetActive(true); }
    void OnPlayerDragging(bool isDragging);

    Ref<SceneObject> m_ftue;
    RoutineHandle m_reshow;

    COMPONENT(InspectionMinigameScreen, VXUserInterface::Screen, m_ftue);
};
