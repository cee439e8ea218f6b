/*
 * Runs two kinds of transition, a fade behind a curtain and a plain camera blend, each with a
 * mid-way step and a finishing step. Each transition is a shared record that its callbacks hold on
 * to, so a later one can start without disturbing the callbacks of an earlier one. Both kinds end
 * in TransitionComplete.
 */
#include "levels/cameras/TransitionManager.h"

#include "framework/timing/CoroutineUtils.h"
#include "presentation/popups/PopUpFadeTransition.h"
#include "world/events/GameplayEvents.h"

struct TransitionManager::Transition {
    TransitionType type;
    CameraType targetCam;
    Callback midTransition;
    Callback finishedTransition;
    bool finishFade = false;
    /// None once it fades out.
    Ref<PopUpFadeTransition> curtain {};
};

void TransitionManager::ConfigTransition(
    TransitionType type, CameraType target, Callback midTransition, Callback finishedTransition)
{
    m_currentTransition = std::make_shared<Transition>(
        Transition { type, target, std::move(midTransition), std::move(finishedTransition) });
}

TransitionManager::TransitionType TransitionManager::CurrentTransition() const
{
    return m_currentTransition ? m_currentTransition->type : TransitionType::NONE;
}

void TransitionManager::StartFadeTransition(
    CameraType target, Callback midTransition, Callback finishedTransition, bool finishFade)
{
    ConfigTransition(
        TransitionType::FADE, target, std::move(midTransition), std::move(finishedTransition));
    // The callback captures this record and not the member, which a newer fade may have replaced
    // by the time the curtain is down.
    const SharedTransition fade = m_currentFade = m_currentTransition;
    fade->finishFade = finishFade;
    fade->curtain = VXCore::PopUpBase::ShowPopup<PopUpFadeTransition>(PopUpFadeTransition::PATH);
    fade->curtain->DoFadeIn(Bind(this, [this, fade] { FadeInComplete(fade); }));
}

void TransitionManager::FadeInComplete(const SharedTransition& fade)
{
    // A step that fails must not leave the screen covered.
    Guard("mid-way step", [&] {
        CameraManager::Instance()->EnableCamera(fade->targetCam);
        CallIfSet(fade->midTransition);
    });
    // Without this flag the curtain stays until EndFadeTransition is called.
    if (fade->finishFade) {
        FadeOut(fade);
    }
}

void TransitionManager::EndFadeTransition()
{
    if (m_currentFade) {
        FadeOut(m_currentFade);
    }
}

void TransitionManager::FadeOut(const SharedTransition& fade)
{
    // Taking the curtain out of the record makes a second call do nothing, so the fade-out and its
    // finishing step run once per fade, even if EndFadeTransition comes late or twice.
    if (const Ref<PopUpFadeTransition> curtain = std::exchange(fade->curtain, {})) {
        curtain->DoFadeOut(Bind(this, [this, fade] { TransitionComplete(fade); }));
    }
}

void TransitionManager::HandleCameraTransition(
    CameraType target, Callback midTransition, Callback finishedTransition)
{
    ConfigTransition(
        TransitionType::CAMERA, target, std::move(midTransition), std::move(finishedTransition));
    const SharedTransition blend = m_currentTransition;
    const float blendTime = CameraManager::Instance()->EnableCamera(target);
    // A blend of 2 seconds runs the mid-way step after 1 and completes after 2. If the target is
    // already chosen, the blend time is 0 and both delays are 0.
    StartRoutine(CoroutineUtils::Delay(blendTime / 2, blend->midTransition));
    StartRoutine(CoroutineUtils::Delay(blendTime, [this, blend] { TransitionComplete(blend); }));
}

void TransitionManager::TransitionComplete(const SharedTransition& transition)
{
    CallIfSet(transition->finishedTransition);
    GameplayEvents::SendTransitionComplete();
    // The finishing step or a listener may have started a new transition; only the record that
    // ended here may be cleared.
    if (m_currentTransition == transition) {
        m_currentTransition = nullptr;
    }
}
