#pragma once

#include "core/popups/PopUpBase.h"

namespace VXUserInterface {

/// The player's switches for sound, music and haptics, the legal buttons and the support e-mail. It
/// reads every state once, when it starts, and hides what does not apply.
class SettingsPopUp : public VXCore::PopUpBase {
public:
    static constexpr const char* TEMPLATE_NAME = "Prefabs/Popups/PopUp-Settings";

    void Start() override;

    void OnSoundTogglePressed();
    void OnMusicTogglePressed();
    void OnHapticTogglePressed();
    void OnClosePressed();
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();
    void OnAdPreferencesPressed();
    void OnTermsAndConditionsPressed();

private:
    void ConfigureSound();
    void ConfigureHaptic();
    void ConfigurePrivacyPolicy();
    /// Shown only where the consent rules apply to the player.
    void ConfigureAdPreferences();
    void ConfigureTermsAndConditionsButton();

    // Each toggle has the states "On", "Off", "SlideOn" and "SlideOff".
    Ref<UIAnimator> m_soundToggle;
    Ref<UIAnimator> m_musicToggle;
    Ref<SceneObject> m_hapticToggleGroup;
    Ref<UIAnimator> m_hapticToggle;
    // Each has a text wrapper among its children.
    Ref<SceneObject> m_privacyPolicyButton;
    Ref<SceneObject> m_termsAndConditionsButton;
    Ref<SceneObject> m_adPreferencesButton;

    COMPONENT(SettingsPopUp, VXCore::PopUpBase, m_soundToggle, m_musicToggle, m_hapticToggleGroup,
        m_hapticToggle, m_privacyPolicyButton, m_termsAndConditionsButton, m_adPreferencesButton);
    METHODS(OnSoundTogglePressed, OnMusicTogglePressed, OnHapticTogglePressed, OnClosePressed,
        OnEmailPressed, OnPrivacyPolicyPressed, OnAdPreferencesPressed,
        OnTermsAndConditionsPressed);
};

/// Opens the settings pop-up.
class SettingsButton : public BaseBehaviour {
public:
    void OnPress();

    COMPONENT(SettingsButton, BaseBehaviour);
    METHODS(OnPress);
};

} // namespace VXUserInterface
