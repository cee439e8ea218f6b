#pragma once

#include "framework/screens/Screen.h"

class Text;
struct DialogueNodeData;

/// Lies over the buying stage. Once the customer has spoken it shows what the item is worth, for
/// the player to hold against the prices in the dialogue.
class BuyingMinigameScreen : public VXUserInterface::Screen {
public:
    void Awake() override;

private:
    void OnDialogueProcessed(const DialogueNodeData& node);

    Ref<Text> m_estimatedPriceText;
    Ref<SceneObject> m_estimatedPriceLabel;

    COMPONENT(
        BuyingMinigameScreen, VXUserInterface::Screen, m_estimatedPriceText, m_estimatedPriceLabel);
};
