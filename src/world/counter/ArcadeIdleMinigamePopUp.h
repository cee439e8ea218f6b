#pragma once

#include "core/popups/PopUpBase.h"
#include "engine/base/Event.h"

class Button;
class CustomerData;
class Image;
class Sprite;

/// Shows who waits at the counter and offers their level. The first offer cannot be turned down.
class ArcadeIdleMinigamePopUp : public VXCore::PopUpBase {
public:
    static constexpr const char* PATH = "Prefabs/Popups/ArcadeIdleMinigamePopUp";
    static constexpr std::string_view NO_THANKS_FTUE_KEY = "minigame_popup_no_thanks_ftue";
    static constexpr float CUSTOMER_APPEAR_DELAY = 0.5f;
    static constexpr float NO_THANKS_DELAY = 1;

    // The states of all four animators; only the buttons' can be pressed.
    static constexpr std::string_view ANIM_APPEAR = "Appear";
    static constexpr std::string_view ANIM_DISAPPEAR = "Disappear";
    static constexpr std::string_view BUTTON_ANIM_PRESSED = "Pressed";

    /// It has finished closing after either answer.
    Event<> OnShopClosed;

    void Config(const AssetRef<CustomerData>& customerData);
    void OnMinigameButtonPressed();
    void OnNoThanksPressed();

private:
    static void PlayCustomerAudio();
    static void LoadMingame();

    void UpdateVisuals(AssetRef<Sprite> customerIcon);
    void ToggleStaticBackground(bool isOn) { m_staticBackground->SetActive(isOn); }
    void Answer(Ref<AnimatorHelper> button, Callback onClosed);
    Routine Open();
    Routine ClosePopUp(Callback onClosed);
    static Routine PlayThrough(Ref<AnimatorHelper> animator, std::string_view state);

    Ref<Button> m_playMinigameButton;
    Ref<Button> m_noThanksButton;
    Ref<Image> m_customerIcon;
    /// Covers the buttons while it closes.
    Ref<SceneObject> m_staticBackground;
    Ref<AnimatorHelper> m_popUpAnimator;
    Ref<AnimatorHelper> m_customerPanelAnimator;
    Ref<AnimatorHelper> m_noThanksAnimator;
    Ref<AnimatorHelper> m_minigameButtonAnimator;

    RoutineHandle m_opening;
    bool m_isAnswered = false;
    bool m_isNoThanksShown = false;

    COMPONENT(ArcadeIdleMinigamePopUp, PopUpBase, m_playMinigameButton, m_noThanksButton,
        m_customerIcon, m_staticBackground, m_popUpAnimator, m_customerPanelAnimator,
        m_noThanksAnimator, m_minigameButtonAnimator);
};
