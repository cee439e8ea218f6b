#pragma once

#include "core/localisation/TextKey.h"
#include "levels/flow/Minigame.h"

class ItemController;
class MagnifyingGlassController;

/// A close look at the item on offer, in a scene that is opened on top of the buying stage. It
/// starts by itself, and its only way back to the counter is that the flaw is found.
class InspectionMinigame : public Minigame {
public:
    static constexpr float START_DELAY = 0.5f;
    static constexpr float FINISH_DELAY = 1.5f;

    void Start() override;

private:
    void ChangeCamera();
    void StartSearch();
    void GameplayEvents_InspectionIssueFound();
    void CompleteFlow();
    void UnloadInspection();

    Ref<ItemController> m_itemController;
    Ref<MagnifyingGlassController> m_magnifyingGlassController;
    std::vector<TextKey> m_inspectionFlavourTexts;
    bool m_endingMinigame = false;

    COMPONENT(InspectionMinigame, Minigame, m_itemController, m_magnifyingGlassController,
        m_inspectionFlavourTexts);
};
