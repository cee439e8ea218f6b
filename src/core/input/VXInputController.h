#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <string>
#include <vector>

namespace VXCore {

class CoreInputInterface;
class PopUpBase;

/// The gate between the player's touches and the game. It samples a fixed number of fingers once a
/// frame, and answers false for all of them while a full-screen ad shows or one of the project's
/// blocking pop-ups is open. Being made at start-up, it samples before the game's components ask.
class VXInputController : public BaseBehaviour {
public:
    void Initialise(Ref<CoreInputInterface> inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;
    bool ShowingPopUp() const;

    void Update() override;
    void LateUpdate() override;

private:
    struct FingerState {
        bool isDown = false;
        bool wentDown = false;
        bool wentUp = false;
    };

    bool AllowInput(bool FingerState::* flag, int fingerIndex) const;
    void ForgetFingers();
    void OnAdStartedShow();
    void OnAdShown(const std::string& location);
    void OnAdFailedShow() { m_interstitialShowing = false; }
    void OnPopupShown(Ref<PopUpBase> popUp);
    void OnPopupClosed(Ref<PopUpBase> popUp);

    bool m_stopInputDuringAds = true;
    std::vector<const TypeInfo*> m_popUpsToStopInput;

    std::vector<FingerState> m_fingers;
    bool m_interstitialShowing = false;
    std::vector<Ref<PopUpBase>> m_showingPopUps;

    COMPONENT(VXInputController, BaseBehaviour);
};

} // namespace VXCore
