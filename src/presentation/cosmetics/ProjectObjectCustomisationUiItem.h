#pragma once

#include "framework/customisation/ObjectCustomisationUIItem.h"

/// The button of a weapon's skin. In place of the item's own price it asks one that rises with
/// every skin that the player has bought.
class ProjectObjectCustomisationUiItem : public VXGameplay::ObjectCustomisationUIItem {
public:
    static constexpr std::string_view SKINS_BOUGHT_KEY = "AMOUNT_OF_SKINS_BOUGHT";

    void UpdateButton() override;
    void OnButtonPressed() override;

    /// Fixed for the life of the button, once it is above 0.
    int CalculatePrice();

private:
    void Buy();

    Ref<Button> m_button;
    int m_calculatedPrice = 0;

    COMPONENT(ProjectObjectCustomisationUiItem, VXGameplay::ObjectCustomisationUIItem, m_button);
};
