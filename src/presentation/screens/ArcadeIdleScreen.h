#pragma once

#include "framework/controls/TouchArea.h"
#include "framework/screens/Screen.h"

class SaleTimerWidget;
class Text;

/// The screen that lies over the shop. It announces what happens there, and each time it opens it
/// shows how to move until the player does.
class ArcadeIdleScreen : public VXUserInterface::Screen {
public:
    /// Seconds for which the hint stays, whatever the player does.
    static constexpr float FTUE_DELAY_HOLD = 2;
    static constexpr std::string_view ANIM_NEWCUSTOMER_INTRO = "NewCustomer-Intro";

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnInput(VXGameplay::TouchArea::PressType type);
    void OnNewMinigameCustomer();
    void OnSaleTriggered(bool isActive);
    void Announce(std::string_view textKey);
    void HideHintIfTouched();

    Ref<AnimatorHelper> m_eventNotification;
    Ref<Text> m_eventNotificationText;
    Ref<SceneObject> m_ftueInfinityControls;
    Ref<SaleTimerWidget> m_saleTimerWidget;
    bool m_canHideFTUE = false;
    bool m_isFTUEShowing = true;
    bool m_isInputDown = false;

    COMPONENT(ArcadeIdleScreen, Screen, m_eventNotification, m_eventNotificationText,
        m_ftueInfinityControls, m_saleTimerWidget);
};
