#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "levels/data/MinigameData.h"

class StageCompleteAnalytics;
class StageData;

/// The base of the game of one stage. It lives as long as the stage's scene, is started by the
/// `GameManager`, and ends once. An override of `Awake` or `OnDestroy` calls this class's too.
class Minigame : public BaseBehaviour {
public:
    /// Of those that are alive, the one that woke last.
    static Ref<Minigame> Current();

    void Awake() override;
    void OnDestroy() override;

    virtual void ProcessCustomStageData(const AssetRef<StageData>& /*stageData*/) { }
    virtual void ProcessStageData() { }
    /// Shows the minigame's screen.
    virtual void StartMinigame();
    virtual void CompleteMinigame() { }
    virtual void LoseActions();
    virtual void WinActions();

    const AssetRef<MinigameData>& Data() const { return m_minigameData; }
    bool AutoStartGame() const { return m_autoStartGame; }
    void SetAutoStartGame(bool autoStart) { m_autoStartGame = autoStart; }

protected:
    bool m_completed = false;
    AssetRef<MinigameData> m_minigameData;
    /// Unless one is authored, there is none before the start.
    Ref<StageCompleteAnalytics> m_minigameAnalitics;

private:
    static inline std::vector<Ref<Minigame>> s_loadedMinigames;

    bool m_autoStartGame = true;

    COMPONENT(Minigame, BaseBehaviour, m_minigameData, m_autoStartGame, m_minigameAnalitics);
};
