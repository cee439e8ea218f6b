#pragma once

#include "framework/screens/Screen.h"

class SellingMinigameSpeechBubble;
class SellingStageData;

namespace VXGameplay {
class TouchArea;
}

/// Lies over the selling stage. It lets the customer state a wish, turns to the shelves, and offers
/// the item in focus.
class SellingMinigameScreen : public VXUserInterface::Screen {
public:
    static constexpr float NEW_CUSTOMER_WIPE_SFX_DELAY = 0.7f;
    static constexpr float LETS_GO_BUTTON_DELAY = 2;

    void Start() override;
    void Update() override;

    void LetsGoButtonPressed();
    void SellButtonPressed();

private:
    Routine IntroduceCustomer();
    void StateWish();
    void TurnToShelves();
    Routine OfferFocusedItem();
    void OnCustomerCelebrating();

    Ref<SellingMinigameSpeechBubble> m_speechBubble;
    Ref<SceneObject> m_letsGoButton;
    Ref<SceneObject> m_sellButton;
    Ref<SceneObject> m_customerPanel;
    Ref<SceneObject> m_shelvesPanel;
    Ref<VXGameplay::TouchArea> m_touchArea;
    Ref<AnimatorHelper> m_introNewCustomer;
    /// May be none.
    Ref<SceneObject> m_ambientAdButton;

    AssetRef<SellingStageData> m_sellingStageData;

    COMPONENT(SellingMinigameScreen, VXUserInterface::Screen, m_speechBubble, m_letsGoButton,
        m_sellButton, m_customerPanel, m_shelvesPanel, m_touchArea, m_introNewCustomer,
        m_ambientAdButton);
    METHODS(LetsGoButtonPressed, SellButtonPressed);
};
