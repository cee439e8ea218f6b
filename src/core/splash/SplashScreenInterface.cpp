/*
 * Tracks the received settings and the finished splash in two flags, which a routine polls each
 * frame along with the load's progress. The settings, or the time-out, enter through
 * `OnGameSettingsReceived`, which starts the load; the end of the splash enters through
 * `DisableSplash`. `StartSplash` registers the object with the game core and `SendCompletedEvent`
 * removes it, so these two must stay paired.
 */
#include "core/splash/SplashScreenInterface.h"

#include "core/events/CoreEvents.h"
#include "core/facade/GameCoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/splash/SplashScreenUI.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXCore {

void SplashScreenInterface::CheckContent() const
{
    if (!Scenes::Exists(m_mainSceneName)) {
        throw ContentError("mainSceneName: there is no scene \"" + m_mainSceneName + '"');
    }
}

void SplashScreenInterface::Initialise(Callback finishedCallback)
{
    m_finishedCallback = std::move(finishedCallback);
    // The time-out and the settings share one handler and may both arrive; `LoadScene` lets the
    // first through and ignores the second.
    VXGameCore::VXLoadGameSettings::OnTimerRunOut.Subscribe(
        this, &SplashScreenInterface::OnGameSettingsReceived);
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &SplashScreenInterface::OnGameSettingsReceived);
    StartSplash();
}

void SplashScreenInterface::StartSplash()
{
    const Ref<SplashScreenUI> splash = PopUpBase::ShowPopup<SplashScreenUI>(
        m_splashScreenTemplate, Bind(this, &SplashScreenInterface::DisableSplash), true);
    if (splash) {
        splash->InitSplash(m_splashLength);
    } else {
        Debugger::Error("The splash lacks its template or the core canvas");
        // Counts the splash as finished, since without a pop-up no closed callback would come and
        // the routine would wait for ever.
        DisableSplash();
    }
    // Keeps the loading screen up until the main scene is there.
    Zuvadiri::GameCore()->RegisterObject(this);
}

void SplashScreenInterface::OnGameSettingsReceived()
{
    LoadScene();
    m_hasGameSettings = true;
}

void SplashScreenInterface::DisableSplash()
{
    m_splashHasFinished = true;
    if (m_hasGameSettings) {
        LoadScene();
    }
}

void SplashScreenInterface::LoadScene()
{
    // The flag is set before the callback runs, so an event raised during start-up cannot begin a
    // second load.
    if (std::exchange(m_sceneIsLoading, true)) {
        return;
    }
    // A service that fails to start must not keep the player on the splash for ever.
    Guard("the start-up after the splash", [this] { CallIfSet(m_finishedCallback); });
    LoadMainScene();
}

void SplashScreenInterface::LoadMainScene()
{
    if (m_waitForGameplayCanvas) {
        // Subscribed before the load starts, so the canvas that the main scene sets on waking is
        // not missed.
        CoreEvents::OnGameplayCanvasSet.Subscribe(this, &SplashScreenInterface::SendCompletedEvent);
    }
    m_asyncOperation = Scenes::LoadInBackground(m_mainSceneName);
    m_asyncOperation->AllowActivation(false);
    StartRoutine(WaitForSplashOrGameSettings());
}

Routine SplashScreenInterface::WaitForSplashOrGameSettings()
{
    // With a 2 second splash and settings after 0.5 seconds, the load starts at 0.5 but the scene
    // is held back until the splash closes, and longer if progress is still below 0.9.
    while (!m_hasGameSettings || !m_splashHasFinished
        || m_asyncOperation->GetProgress() < SPLASH_LOAD_VALUE) {
        co_await NextFrame();
    }
    OnSceneLoadFinished();
}

void SplashScreenInterface::OnSceneLoadFinished()
{
    m_asyncOperation->AllowActivation(true);
    if (!m_waitForGameplayCanvas) {
        SendCompletedEvent();
    }
}

void SplashScreenInterface::SendCompletedEvent()
{
    // Without this, each later change of the gameplay canvas would report completion again.
    CoreEvents::OnGameplayCanvasSet.Unsubscribe(this, &SplashScreenInterface::SendCompletedEvent);
    Zuvadiri::GameCore()->UnregisterObject(this);
    CoreEvents::SendOnSplashScreenCompleted(true);
}

} // namespace VXCore
