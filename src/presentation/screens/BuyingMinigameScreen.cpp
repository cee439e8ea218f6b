/*
 * Fills in the price estimate when the screen wakes, but keeps its label hidden until a line of
 * dialogue has been processed.
 */
#include "presentation/screens/BuyingMinigameScreen.h"

#include "engine/ui/Text.h"
#include "levels/flow/PersistencyManager.h"
#include "presentation/text/LocalisationUtils.h"
#include "world/events/GameplayEvents.h"

void BuyingMinigameScreen::Awake()
{
    // Without a current item the text is left as it was.
    if (const auto item = PersistencyManager::Instance()->CurrentShopItemData()) {
        m_estimatedPriceText->SetText(
            LocalisationUtils::GetLocalisedItemPrice(item->estimatedValue));
    }
    m_estimatedPriceLabel->SetActive(false);
    GameplayEvents::DialogueProcessed.Subscribe(this, &BuyingMinigameScreen::OnDialogueProcessed);
}

void BuyingMinigameScreen::OnDialogueProcessed(const DialogueNodeData& /*node*/)
{
    m_estimatedPriceLabel->SetActive(true);
}
