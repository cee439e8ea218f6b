#pragma once

#include "framework/screens/Screen.h"

class Text;

/// Lies over the pricing stage. It sets the price that has been read off the tag beside the item's
/// value, and lets the player wipe it or, if it is fair, confirm it.
class PricingMinigameScreen : public VXUserInterface::Screen {
public:
    void Start() override;

    void DoneButtonPressed();
    void UndoButtonPressed();

private:
    void OnPriceUpdated(const std::string& digits);
    void OnPriceSet(int price);
    void HideButtons();

    Colour m_goodPriceColor { 0, 1, 0, 1 };
    Colour m_badPriceColor { 1, 0, 0, 1 };
    Ref<Text> m_estimatedValueText;
    Ref<Text> m_priceValueText;
    Ref<SceneObject> m_doneButton;
    /// Its animator draws the eye to it while the price is wrong.
    Ref<SceneObject> m_undoButton;
    Ref<SceneObject> m_buttonsPanel;

    COMPONENT(PricingMinigameScreen, VXUserInterface::Screen, m_goodPriceColor, m_badPriceColor,
        m_estimatedValueText, m_priceValueText, m_doneButton, m_undoButton, m_buttonsPanel);
    METHODS(DoneButtonPressed, UndoButtonPressed);
};
