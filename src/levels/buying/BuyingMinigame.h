#pragma once

#include "core/localisation/TextKey.h"
#include "levels/data/StageData.h"
#include "levels/flow/Minigame.h"

class BuyingItemController;
class CustomerController;

/// The first stage of a level: a customer offers an item, and the player haggles, may inspect it,
/// and buys it or turns it down. The dialogue says whether that was a good deal; this class only
/// reacts to its actions. The agreed price is remembered, but never charged.
class BuyingMinigame : public Minigame {
public:
    void Start() override;
    void StartMinigame() override;
    void ProcessStageData() override;
    void ProcessCustomStageData(const AssetRef<StageData>& stageData) override;

    Ref<BuyingItemController> ItemController() const { return m_buyingItemController; }

private:
    struct Decision;
    /// Null for an action that does not end the dialogue.
    static const Decision* FindDecision(std::string_view action);

    Routine ZoomInAndGreet();
    void GameplayEventsOnDialogueProcessed(const DialogueNodeData& node);
    void GameplayEvents_DialogueActionTriggered(const std::string& action);
    void StartInspection();
    void GameplayEvents_InspectionFinished();
    void Decide(const Decision& decision);
    Routine MinigameCompleteCO(std::string flavourText, bool goodText, bool gunBought);
    void IntComplete(bool gunBought);

    Ref<CustomerController> m_customerController;
    Ref<BuyingItemController> m_buyingItemController;
    std::vector<TextKey> m_buyOverratedFlavourTexts;
    std::vector<TextKey> m_buyUnderratedFlavourTexts;
    std::vector<TextKey> m_rejectOverratedFlavourTexts;
    std::vector<TextKey> m_rejectUnderratedFlavourTexts;

    AssetRef<BuyingStageData> m_stageData;
    /// The node that was shown last.
    DialogueNodeData m_savedDialogueNode;
    /// The camera's own field of view, to which it narrows as the stage starts.
    float m_savedStartFov = 0;

    COMPONENT(BuyingMinigame, Minigame, m_customerController, m_buyingItemController,
        m_buyOverratedFlavourTexts, m_buyUnderratedFlavourTexts, m_rejectOverratedFlavourTexts,
        m_rejectUnderratedFlavourTexts);
};
