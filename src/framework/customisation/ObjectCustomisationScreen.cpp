/*
 * Builds one tab for each category on offer and shows the item buttons of the selected tab only. A
 * selection, whether by click, by step or at start, goes through CategoryTabPressed, which
 * replaces the buttons, collects the locked random items among them and refreshes the random
 * unlock button. A random unlock plays out as a routine with input blocked, and the money is taken
 * only at its end. The manager must have started before this screen does, since the tabs are read
 * from it once.
 */
#include "framework/customisation/ObjectCustomisationScreen.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/lists/ListExtensions.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/timing/CoroutineUtils.h"
#include "settings/tuning/ZindleGameSettings.h"

namespace VXGameplay {

namespace {

bool CanPay(std::optional<int> price)
{
    // No price counts as not payable, so callers can pass on the result of GetCurrentValue
    // directly.
    return price && VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->CanAfford(*price);
}

bool UsesRandomUnlock()
{
    const auto* settings = Vexmoor::GetGameSettings();
    return settings && settings->objectCustomisationSettings.useRandomUnlock;
}

CosmeticCategory CategoryToOpen(const ObjectCustomisationManager& manager)
{
    // A forced tab is honoured only while its category is on offer. Otherwise the dearest
    // affordable item decides, then the first category; with no categories the result is null and
    // SelectUpgradePanel does nothing.
    if (manager.ForceTab() && manager.GetIndexOfCategory(manager.TabToUse()) >= 0) {
        return manager.TabToUse();
    }
    const CosmeticItem dearest = manager.FindMostExpensiveAffordableItem();
    return dearest ? dearest->category : ListExtensions::ItemOrDefault(manager.Categories(), 0);
}

} // namespace

void ObjectCustomisationScreen::CheckContent() const
{
    if (!m_upgradeTabsRoot || !m_upgradePanelsRoot || !m_tabTemplate || !m_buttonTemplate
        || !m_inputBlocker) {
        throw ContentError("both roots, both templates and the input blocker are needed");
    }
    // The random button is optional, but ConfigureValues uses its text and animator helper without
    // checking them.
    if (m_unlockRandomButton
        && !(m_unlockRandomText && m_unlockRandomButton->GetComponent<AnimatorHelper>())) {
        throw ContentError("the random button needs its text and an animator helper");
    }
}

void ObjectCustomisationScreen::Start()
{
    // The event's arguments are ignored, because ConfigureValues asks the bank afresh.
    VXGameCore::GameCoreEvents::MoneyValueChanged.Subscribe(
        this, [this](auto&&...) { ConfigureValues(); });
    ObjectCustomisationEvents::ObjectCustomisationButtonPressed.Subscribe(
        this, &ObjectCustomisationScreen::BlockInputBriefly);
    m_inputBlocker->SetActive(false);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);

    // The tabs must exist before one is selected, as the selection is looked up among them.
    UpdateUpgradePanels();
    SelectUpgradePanel(CategoryToOpen(*ObjectCustomisationManager::Instance()));
}

void ObjectCustomisationScreen::OnBackPressed()
{
    // A second press during the outro would pop the screen underneath.
    m_inputBlocker->SetActive(true);
    ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    CallIfSet(m_onComplete);
}

void ObjectCustomisationScreen::BlockInputBriefly()
{
    m_inputBlocker->SetActive(true);
    StartRoutine(CoroutineUtils::Delay(
        m_blockInputForXAfterPressed, Bind(this, [this] { m_inputBlocker->SetActive(false); })));
}

// Adds tabs without removing earlier ones, so it is meant to run once per screen.
void ObjectCustomisationScreen::UpdateUpgradePanels()
{
    for (const CosmeticCategory& category : ObjectCustomisationManager::Instance()->Categories()) {
        const auto tab = m_tabTemplate.Instantiate(m_upgradeTabsRoot);
        tab->Config(this, category);
        m_spawnedTabs[category] = tab;
    }
}

void ObjectCustomisationScreen::SelectUpgradePanel(const CosmeticCategory& categoryData)
{
    if (const auto tab = m_spawnedTabs.find(categoryData); tab != m_spawnedTabs.end()) {
        CategoryTabPressed(tab->second);
    }
}

void ObjectCustomisationScreen::SelectTabBeside(int step)
{
    // The neighbours are taken from the children of the root, because the map of tabs is ordered
    // by its keys and not by place on screen. Hidden tabs are passed over.
    std::vector<Ref<ObjectCustomisationCategoryUIItem>> shown;
    for (const Ref<SceneObject>& child : m_upgradeTabsRoot->GetChildren()) {
        const auto tab = child->GetComponent<ObjectCustomisationCategoryUIItem>();
        if (tab && child->IsActiveInHierarchy()) {
            shown.push_back(tab);
        }
    }
    const auto current = std::ranges::find(shown, m_currentSelectedTab);
    if (current == shown.end()) {
        return;
    }
    // The ends do not wrap. With three tabs and the last selected, a step of 1 gives index 3 and
    // nothing happens, while -1 gives 1. The index is signed, so stepping left from the first tab
    // gives -1 and is rejected.
    const auto index = current - shown.begin() + step;
    if (index >= 0 && index < std::ssize(shown)) {
        CategoryTabPressed(shown[index]);
    }
}

void ObjectCustomisationScreen::CategoryTabPressed(
    Ref<ObjectCustomisationCategoryUIItem> tabPressed)
{
    if (m_currentSelectedTab) {
        m_currentSelectedTab->SetDeselected();
    }
    // The new tab is stored before the refresh, since GetCurrentValue takes the price from it, and
    // the panel is rebuilt before FindAvailableButtons filters its buttons.
    m_currentSelectedTab = tabPressed;
    EnableUpgradePanel(tabPressed->CategoryData());
    tabPressed->SetSelected();
    FindAvailableButtons();
}

void ObjectCustomisationScreen::EnableUpgradePanel(const CosmeticCategory& categoryData)
{
    for (const auto& button : std::exchange(m_spawnedButtons, {})) {
        // Destruction waits for the end of the frame, and the layout must not count it until then.
        button->GetObject()->SetActive(false);
        button->GetObject()->Destroy();
    }
    for (const CosmeticItem& item :
        ObjectCustomisationManager::Instance()->GetDataForCategory(categoryData)) {
        m_spawnedButtons.push_back(m_buttonTemplate.Instantiate(m_upgradePanelsRoot));
        m_spawnedButtons.back()->Config(item);
    }
    ObjectCustomisationEvents::SendCategorySelected(categoryData);
}

// Has to run after the buttons are replaced and after an unlock, or the list would hold buttons
// that are gone or items already owned.
void ObjectCustomisationScreen::FindAvailableButtons()
{
    m_availableRandomUnlockButtons =
        ListExtensions::VXWhere(m_spawnedButtons, [](const auto& button) {
            const CosmeticItem& item = button->CustomisationItemData();
            return item->isRandomUnlock
                && !ObjectCustomisationManager::Instance()->HasUnlocked(item->clientID);
        });
    ConfigureValues();
}

void ObjectCustomisationScreen::ConfigureValues()
{
    if (!m_unlockRandomButton || !UsesRandomUnlock()) {
        return;
    }
    const std::optional<int> price = GetCurrentValue();
    const int candidates = ListExtensions::Count(m_availableRandomUnlockButtons);
    // The count must exceed the minimum: with a minimum of 2, two candidates hide the button and
    // three show it. A negative minimum is treated as 0, so at least one candidate is always
    // needed.
    const bool isOffered = price && candidates > std::max(m_minButtonsAvailable, 0);

    m_unlockRandomButton->SetInteractable(CanPay(price));
    m_unlockRandomButton->GetObject()->SetActive(isOffered);
    if (isOffered) {
        m_unlockRandomText->SetText(VXCore::MoneyText(*price));
        m_unlockRandomButton->GetComponent<AnimatorHelper>()->Play(
            CanPay(price) ? "RandomButton-Idle" : "RandomButton-Deactivated");
    }
}

std::optional<int> ObjectCustomisationScreen::GetCurrentValue() const
{
    if (!m_currentSelectedTab) {
        return std::nullopt;
    }
    return ObjectCustomisationManager::Instance()->GetRandomUnlockPrice(
        m_currentSelectedTab->CategoryData());
}

void ObjectCustomisationScreen::UnlockRandomPressed()
{
    const std::optional<int> price = GetCurrentValue();
    if (CanPay(price) && !m_availableRandomUnlockButtons.empty()) {
        // The price is fixed here and handed on, so the player pays the amount that was checked at
        // the press.
        StartRoutine(RandomUnlockSequence(*price));
    }
}

// Needs at least one candidate, which UnlockRandomPressed ensures. The winner is drawn before the
// animation starts, so the hints are only for show.
Routine ObjectCustomisationScreen::RandomUnlockSequence(int moneyValue)
{
    m_inputBlocker->SetActive(true);
    // A local copy keeps the hints on the same buttons across the waits below, even if the member
    // list is assigned anew.
    const Buttons candidates = m_availableRandomUnlockButtons;
    const int count = ListExtensions::Count(candidates);
    const int pick = Random::Range(0, count);

    // Each pass starts on the pick, so the last hint falls just before it.
    for (int pass = 1; pass <= m_numberLoops; ++pass) {
        for (int step = 0; step < count; ++step) {
            // With four candidates and a pick of 2, a pass visits 2, 3, 0, 1. The wait grows with
            // each pass: a delay of 0.1 gives steps of 0.1, 0.2, then 0.3 seconds.
            candidates[(pick + step) % count]->PlayRandomSelectionPickHint();
            Vexmoor::TriggerHaptics(HapticType::LIGHT);
            co_await Seconds(m_delayTime * static_cast<float>(pass));
        }
    }
    co_await NextFrame();

    for (const auto& candidate : candidates) {
        candidate->Config();
    }
    candidates[pick]->PlayRandomSelectionPicked(Bind(this, [this, pick, moneyValue] {
        // Must come before the refresh: the pick is an index into the current list, which
        // FindAvailableButtons rebuilds without the unlocked item.
        RandomUnlockItem(pick, moneyValue);
        FindAvailableButtons();
        m_inputBlocker->SetActive(false);
    }));
}

void ObjectCustomisationScreen::RandomUnlockItem(int randomIndex, int moneyValue)
{
    const CosmeticItem item =
        m_availableRandomUnlockButtons.at(randomIndex)->CustomisationItemData();
    // If the bank refuses, nothing is unlocked and the price step does not advance; the caller
    // still lifts the input block.
    if (!VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->Purchase(moneyValue)) {
        return;
    }
    // Analytics reads the price that was paid from the item.
    item->price = moneyValue;
    const auto manager = ObjectCustomisationManager::Instance();
    // This path sends ItemEquipped but not ItemPurchased, which is reserved for direct purchases.
    manager->UnlockCustomisation(item, true);
    manager->CountRandomUnlock(m_currentSelectedTab->CategoryData());
}

} // namespace VXGameplay
