#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

#include <memory>

class SceneLoad;

namespace VXCore {

class SplashScreenUI;

/// Leads from the first scene to the main one. Behind the splash it waits for the remote settings,
/// or for that wait to run out, lets start-up go on and loads the main scene. It switches over once
/// the splash has ended too, and reports that through `CoreEvents::OnSplashScreenCompleted`.
class SplashScreenInterface : public BaseBehaviour {
public:
    static constexpr float SPLASH_LOAD_VALUE = 0.9f;

    /// `finishedCallback` runs when the settings are in, which may be before the splash ends.
    void Initialise(Callback finishedCallback);
    const Template<SplashScreenUI>& GetSplashTemplate() const { return m_splashScreenTemplate; }
    void CheckContent() const override;

private:
    void StartSplash();
    void DisableSplash();
    void OnGameSettingsReceived();
    /// Runs once: the start-up object's continuation, then the main scene's load.
    void LoadScene();
    void LoadMainScene();
    Routine WaitForSplashOrGameSettings();
    void OnSceneLoadFinished();
    void SendCompletedEvent();

    std::string m_mainSceneName = "MainScene";
    float m_splashLength = 2;
    Template<SplashScreenUI> m_splashScreenTemplate;
    /// Completion waits until the main scene has set the gameplay canvas.
    bool m_waitForGameplayCanvas = true;

    bool m_hasGameSettings = false;
    bool m_splashHasFinished = false;
    bool m_sceneIsLoading = false;
    std::shared_ptr<SceneLoad> m_asyncOperation;
    Callback m_finishedCallback;

    COMPONENT(SplashScreenInterface, BaseBehaviour, m_mainSceneName, m_splashLength,
        m_splashScreenTemplate, m_waitForGameplayCanvas);
};

} // namespace VXCore
