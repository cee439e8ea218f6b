#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"
#include "engine/scene/ActionList.h"

class Animator;
class CanvasGroup;
class Image;
class Text;

inline constexpr const char* LVL_LOC_KEY = "UI.LevelNumber";

/// Shows the number of the current level, counted from 1.
class LevelWidget : public BaseBehaviour {
public:
    void Start() override { UpdateLevelText(); }
    void UpdateLevelText();

private:
    TextKey m_locKey = LVL_LOC_KEY;
    int m_levelOffset = 0;
    Ref<Text> m_levelText;

    COMPONENT(LevelWidget, BaseBehaviour, m_locKey, m_levelOffset, m_levelText);
    METHODS(UpdateLevelText);
};

/// A bar that creeps up to the share of the level's stages that are done, between the numbers of
/// this level and the next. It follows the level even while it is hidden.
class LevelProgressBarWidget : public BaseBehaviour {
public:
    static constexpr std::string_view PROGRESS_BAR_SHOW = "ProgressBar-Show";
    static constexpr std::string_view PROGRESS_BAR_HIDE = "ProgressBar-Hide";

    void Awake() override;
    void Start() override;
    void Update() override;

    void ToggleVisibilityDuringMinigame(bool isActive);

protected:
    virtual void GameplayEventsOnLevelProgressUpdateEvent(float progress) { m_progress = progress; }

private:
    /// The share of the remaining way that it covers in a second.
    float m_lerpFactor = 0.2f;
    bool m_onlyVisibleAfterUpdated = false;
    TextKey m_locKey = LVL_LOC_KEY;
    // Both labels are optional.
    Ref<Text> m_currentLevel;
    Ref<Text> m_nextLevel;
    /// Its fill amount shows the progress.
    Ref<Image> m_progressBar;
    /// Sent the number of stages of the current level as the bar first shows, for the marks that
    /// divide it.
    ActionListWith<int> m_stagesCounted;

    Ref<Animator> m_animator;
    Ref<CanvasGroup> m_canvasGroup;
    float m_animatedProgress = 0;
    float m_progress = 0;

    COMPONENT(LevelProgressBarWidget, BaseBehaviour, m_lerpFactor, m_onlyVisibleAfterUpdated,
        m_locKey, m_currentLevel, m_nextLevel, m_progressBar, m_stagesCounted);
    METHODS(ToggleVisibilityDuringMinigame);
};
