/*
 * Fills one shop row and keeps it current. Config stores the upgrade id, shows the fixed parts and
 * subscribes to money and upgrade events, whose handlers then refresh the level text and the
 * buttons. The row keeps no level or price of its own, but asks UpgradeManager at each refresh.
 */
#include "world/upgrades/ArcadeIdleShopItem.h"

#include "core/facade/GameCoreAccess.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/upgrades/UpgradeManager.h"
#include "world/upgrades/ShopItemButtons.h"

using VXGameplay::UpgradeManager;

void ArcadeIdleShopItem::Config(const ArcadeIdleShopData::UpgradeItemData& itemData)
{
    // Set first, because the name, the level and the buttons are all looked up by it.
    m_upgradeID = itemData.GetUpgradeID();
    m_icon->SetSprite(itemData.icon);
    m_shopItemName->SetText(UpgradeManager::Instance()->GetName(m_upgradeID));
    SetLevelText();
    RefreshAllShopItems();

    VXGameCore::GameCoreEvents::MoneyValueChanged.Subscribe(
        this, &ArcadeIdleShopItem::OnMoneyValueChanged);
    UpgradeManager::UpgradeUpgraded.Subscribe(this, &ArcadeIdleShopItem::UpgradeUpgraded);
}

void ArcadeIdleShopItem::OnMoneyValueChanged(
    int64_t /*total*/, const std::string& currencyID, int64_t /*change*/)
{
    // Money affects what the buttons offer but not the level, so the level text is left alone
    // here.
    if (IsActiveAndEnabled()
        && VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->IsDefaultCurrency(currencyID)) {
        RefreshAllShopItems();
    }
}

void ArcadeIdleShopItem::UpgradeUpgraded(const std::string& upgradeID)
{
    if (upgradeID == m_upgradeID && IsActiveAndEnabled()) {
        SetLevelText();
        RefreshAllShopItems();
    }
}

void ArcadeIdleShopItem::SetLevelText()
{
    const int level = UpgradeManager::Instance()->GetLevel(m_upgradeID);
    m_levelTextObject->SetActive(level > 0);
    m_levelText->SetText(ToText(level));
}

void ArcadeIdleShopItem::RefreshAllShopItems()
{
    // At the cap each button hides itself in Configure, so this object and the buttons change over
    // in the same refresh.
    m_maxObject->SetActive(UpgradeManager::Instance()->IsAtLevelCap(m_upgradeID));
    for (const auto& button :
        { m_normalPriceButtonBase, m_discountButtonBase, m_rvFreeButtonBase }) {
        button->Configure(m_upgradeID);
    }
}
