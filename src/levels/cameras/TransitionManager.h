#pragma once

#include "levels/cameras/CameraManager.h"

class PopUpFadeTransition;

/// Changes the camera behind a fade or by a blend, with a step for the caller halfway and one at
/// the end. Transitions may overlap: each keeps its own steps.
class TransitionManager : public VXCore::SceneSingleton<TransitionManager> {
public:
    using CameraType = CameraManager::CameraType;

    enum class TransitionType { NONE, CAMERA, FADE };

    /// `midTransition` runs while the screen is covered. Without `finishFade` it stays so until
    /// `EndFadeTransition`.
    void StartFadeTransition(CameraType target, Callback midTransition = {},
        Callback finishedTransition = {}, bool finishFade = true);
    /// Uncovers the screen after the latest fade.
    void EndFadeTransition();
    void HandleCameraTransition(
        CameraType target, Callback midTransition = {}, Callback finishedTransition = {});
    /// Makes this the current transition, without starting anything.
    void ConfigTransition(TransitionType type, CameraType target, Callback midTransition,
        Callback finishedTransition);

    /// Of the latest transition, until that completes.
    TransitionType CurrentTransition() const;

private:
    struct Transition;
    using SharedTransition = std::shared_ptr<Transition>;

    void Init() override { }
    void FadeInComplete(const SharedTransition& fade);
    void FadeOut(const SharedTransition& fade);
    void TransitionComplete(const SharedTransition& transition);

    SharedTransition m_currentTransition;
    SharedTransition m_currentFade;

    COMPONENT(TransitionManager, SceneSingleton<TransitionManager>);
};
