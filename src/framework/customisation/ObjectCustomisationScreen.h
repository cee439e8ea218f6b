#pragma once

#include "framework/customisation/ObjectCustomisationCategoryUIItem.h"
#include "framework/customisation/ObjectCustomisationUIItem.h"
#include "framework/screens/Screen.h"

namespace VXGameplay {

/// The shop of cosmetics: a tab for each category, a button for each item of the selected one, and
/// a roulette that sells a random item at a rising price. It does not leave the stack by itself:
/// whoever pushed it pops it on `ObjectCustomisationScreenShown(false)`.
class ObjectCustomisationScreen : public VXUserInterface::Screen {
public:
    using Buttons = std::vector<Ref<ObjectCustomisationUIItem>>;

    void Start() override;
    void OnBackPressed() override;
    void CheckContent() const override;

    /// Runs when the player leaves.
    void SetOnComplete(Callback onComplete) { m_onComplete = std::move(onComplete); }
    const Buttons& SpawnedButtons() const { return m_spawnedButtons; }

    void CategoryTabPressed(Ref<ObjectCustomisationCategoryUIItem> tabPressed);
    /// Does nothing for a category that has no tab.
    void SelectUpgradePanel(const CosmeticCategory& categoryData);
    /// The tab beside the selected one, in the order shown; nothing past either end.
    void SelectNextTab() { SelectTabBeside(1); }
    void SelectPreviousTab() { SelectTabBeside(-1); }

    /// The price of the selected category's next random unlock, if it has one.
    std::optional<int> GetCurrentValue() const;
    void UnlockRandomPressed();

private:
    void SelectTabBeside(int step);
    void UpdateUpgradePanels();
    void EnableUpgradePanel(const CosmeticCategory& categoryData);
    void BlockInputBriefly();

    void FindAvailableButtons();
    void ConfigureValues();
    Routine RandomUnlockSequence(int moneyValue);
    void RandomUnlockItem(int randomIndex, int moneyValue);

    Ref<SceneObject> m_upgradeTabsRoot;
    Ref<SceneObject> m_upgradePanelsRoot;
    Template<ObjectCustomisationCategoryUIItem> m_tabTemplate;
    Template<ObjectCustomisationUIItem> m_buttonTemplate;
    float m_blockInputForXAfterPressed = 0.75f;
    Ref<SceneObject> m_inputBlocker;
    Ref<Text> m_unlockRandomText;
    /// Optional. Left as authored unless the remote settings switch random unlocks on.
    Ref<Button> m_unlockRandomButton;
    /// The random button shows only with more candidates than this.
    int m_minButtonsAvailable = 0;
    int m_numberLoops = 3;
    /// Between the roulette's steps in its first pass; each later pass is slower.
    float m_delayTime = 0.06f;

    std::map<CosmeticCategory, Ref<ObjectCustomisationCategoryUIItem>> m_spawnedTabs;
    Ref<ObjectCustomisationCategoryUIItem> m_currentSelectedTab;
    Buttons m_spawnedButtons;
    Buttons m_availableRandomUnlockButtons;
    Callback m_onComplete;

    COMPONENT(ObjectCustomisationScreen, Screen, m_upgradeTabsRoot, m_upgradePanelsRoot,
        m_tabTemplate, m_buttonTemplate, m_blockInputForXAfterPressed, m_inputBlocker,
        m_unlockRandomText, m_unlockRandomButton, m_minButtonsAvailable, m_numberLoops,
        m_delayTime);
    METHODS(UnlockRandomPressed, SelectNextTab, SelectPreviousTab);
};

} // namespace VXGameplay
