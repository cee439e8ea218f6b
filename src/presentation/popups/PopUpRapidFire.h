#pragma once

#include "core/popups/PopUpBase.h"

class Button;
class Image;

/// Offers rapid fire for a video before a shooting stage, for as long as its bar lasts. However it
/// ends, it sends `StartShootingFlow` once.
class PopUpRapidFire : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/RapidFirePopUp";
    static constexpr float NO_THANKS_DELAY = 2;

    void Start() override;
    void Update() override;

    void OnNoThanksPressed();
    void OnRapidFirePressed();

    /// The stage waits for an answer, which the back button would not give.
    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnVideoWatched();

    Ref<Button> m_noThanksButton;
    Ref<Image> m_fillBar;
    float m_timeElapsed = 0;
    bool m_accepted = false;

    COMPONENT(PopUpRapidFire, PopUpBase, m_noThanksButton, m_fillBar);
    METHODS(OnNoThanksPressed, OnRapidFirePressed);
};
