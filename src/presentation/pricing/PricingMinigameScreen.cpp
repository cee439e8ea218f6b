/*
 * Shows the price written on the tag and turns the verdict on it into buttons and a colour. Start
 * fills in both texts and subscribes to two gameplay events: PriceUpdated changes only the shown
 * amount, while PriceSet asks the current pricing minigame whether the price is fair. Only a fair
 * price brings up the done button, whose press completes the minigame; undo goes back to the state
 * that HideButtons sets and clears the writing.
 */
#include "presentation/pricing/PricingMinigameScreen.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/PersistencyManager.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/pricing/PricingMinigame.h"
#include "presentation/text/LocalisationUtils.h"
#include "world/events/GameplayEvents.h"

void PricingMinigameScreen::Start()
{
    const int value = PersistencyManager::Instance()->CurrentShopItemData()->estimatedValue;
    m_estimatedValueText->SetText(LocalisationUtils::GetLocalisedItemPrice(value));
    m_priceValueText->SetText(LocalisationUtils::GetLocalisedItemPrice(0));
    // The screen opens without buttons and in the bad-price colour, whatever the scene has saved.
    HideButtons();
    GameplayEvents::PriceUpdated.Subscribe(this, &PricingMinigameScreen::OnPriceUpdated);
    GameplayEvents::PriceSet.Subscribe(this, &PricingMinigameScreen::OnPriceSet);
}

void PricingMinigameScreen::OnPriceUpdated(const std::string& digits)
{
    // Empty boxes before and after the digits are no part of the amount, and a wiped tag reads 0.
    const std::string_view written = Strings::Trim(digits);
    m_priceValueText->SetText(written.empty() ? LocalisationUtils::GetLocalisedItemPrice(0)
                                              : LocalisationUtils::GetLocalisedItemPrice(written));
}

void PricingMinigameScreen::OnPriceSet(int price)
{
    // The current minigame must be the pricing one here, as its verdict decides all that follows.
    const Ref<PricingMinigame> pricing = Minigame::Current().As<PricingMinigame>();
    const bool isFair = pricing->CheckPrice(price) == PricingMinigame::Verdict::REASONABLE;
    m_doneButton->SetActive(isFair);
    m_undoButton->SetActive(true);
    // The animator runs only for a price that is not fair; for a fair one the button is there
    // without it.
    m_undoButton->GetComponent<::Animator>()->SetEnabled(!isFair);
    m_priceValueText->SetColour(isFair ? m_goodPriceColor : m_badPriceColor);
}

void PricingMinigameScreen::HideButtons()
{
    m_doneButton->SetActive(false);
    m_undoButton->SetActive(false);
    m_priceValueText->SetColour(m_badPriceColor);
}

void PricingMinigameScreen::DoneButtonPressed()
{
    // Nothing in this class switches the panel on again, so a finished screen stays without it.
    m_buttonsPanel->SetActive(false);
    GameManager::Instance()->UpdateLevelProgress();
    HandWritingManager::Instance()->SetAllowPainting(false);
    GameplayEvents::SendHideFTUE();
    Minigame::Current()->CompleteMinigame();
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().donePressed);
}

void PricingMinigameScreen::UndoButtonPressed()
{
    HideButtons();
    HandWritingManager::Instance()->ClearTextures();
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().undoPressed);
}
