/*
 * Keeps per-finger press flags and lets the game read them only while nothing blocks input. Update
 * rebuilds the flags from the engine's touches, the queries read them through AllowInput, and
 * LateUpdate clears the one-frame edges. Ad and pop-up events change only the blocking state,
 * apart from OnAdShown, which also wipes the flags, so sampling goes on during a block. Initialise
 * has to run first, because it sizes the finger list and subscribes the handlers.
 */
#include "core/input/VXInputController.h"

#include "ads/events/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/logging/Debugger.h"
#include "core/popups/PopUpBase.h"
#include "core/seams/CoreInputInterface.h"
#include "engine/input/Input.h"

namespace VXCore {

void VXInputController::Initialise(Ref<CoreInputInterface> inputInterface)
{
    // A negative count would convert to a huge size, so it becomes 0, and AllowInput then refuses
    // every index.
    m_fingers.resize(std::max(inputInterface->GetMaxFingerCount(), 0));
    m_stopInputDuringAds = inputInterface->GetStopInputDuringAds();
    for (const std::string& name : inputInterface->GetPopUpsToStopInput()) {
        m_popUpsToStopInput.push_back(TypeInfo::Find(name));
    }

    VXAds::AdEvents::AdStartedShow.Subscribe(this, &VXInputController::OnAdStartedShow);
    VXAds::AdEvents::AdShown.Subscribe(this, &VXInputController::OnAdShown);
    VXAds::AdEvents::AdFailedShow.Subscribe(this, &VXInputController::OnAdFailedShow);
    CoreEvents::PopupShown.Subscribe(this, &VXInputController::OnPopupShown);
    CoreEvents::PopupClosed.Subscribe(this, &VXInputController::OnPopupClosed);
}

bool VXInputController::GetMouseButtonDown(int fingerIndex) const
{
    return AllowInput(&FingerState::wentDown, fingerIndex);
}

bool VXInputController::GetMouseButtonUp(int fingerIndex) const
{
    return AllowInput(&FingerState::wentUp, fingerIndex);
}

bool VXInputController::GetMouseButton(int fingerIndex) const
{
    return AllowInput(&FingerState::isDown, fingerIndex);
}

bool VXInputController::ShowingPopUp() const
{
    // An entry blocks input only while its reference still yields an object, so a non-empty list
    // is not enough.
    return std::ranges::any_of(m_showingPopUps, &Ref<PopUpBase>::Get);
}

bool VXInputController::AllowInput(bool FingerState::* flag, int fingerIndex) const
{
    if (fingerIndex < 0 || fingerIndex >= std::ssize(m_fingers)) {
        Debugger::Error("Finger Index is not valid: " + std::to_string(fingerIndex));
        return false;
    }
    return m_fingers[fingerIndex].*flag && !m_interstitialShowing && !ShowingPopUp();
}

void VXInputController::Update()
{
    // Starting from blank flags means that a finger missing from this frame's touches reads as up,
    // with no wentUp.
    ForgetFingers();
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.fingerId >= 0 && touch.fingerId < std::ssize(m_fingers)) {
            m_fingers[touch.fingerId] = {
                .isDown = touch.phase != TouchPhase::ENDED,
                .wentDown = touch.phase == TouchPhase::BEGAN,
                .wentUp = touch.phase == TouchPhase::ENDED,
            };
        }
    }
}

void VXInputController::LateUpdate()
{
    for (FingerState& finger : m_fingers) {
        // Both edge flags return to false here, while isDown lasts until the next Update.
        finger = { .isDown = finger.isDown };
    }
}

void VXInputController::ForgetFingers()
{
    std::ranges::fill(m_fingers, FingerState {});
}

void VXInputController::OnAdStartedShow()
{
    m_interstitialShowing = m_stopInputDuringAds;
}

void VXInputController::OnAdShown(const std::string& /*location*/)
{
    // Touches sampled behind the ad are dropped before the gate opens, or the game could read them
    // this frame.
    ForgetFingers();
    m_interstitialShowing = false;
}

void VXInputController::OnPopupShown(Ref<PopUpBase> popUp)
{
    // Types are compared by address, so a pop-up derived from a listed type does not match through
    // its base.
    if (std::ranges::count(m_popUpsToStopInput, &popUp->GetType()) > 0) {
        m_showingPopUps.push_back(popUp);
    }
}

void VXInputController::OnPopupClosed(Ref<PopUpBase> popUp)
{
    std::erase(m_showingPopUps, popUp);
    m_interstitialShowing = false;
}

} // namespace VXCore
