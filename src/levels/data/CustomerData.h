#pragma once

#include "engine/render/Sprite.h"
#include "levels/data/ShopItemData.h"
#include "levels/dialogue/DialogueContainer.h"

/// Someone whom the player meets in a level.
class CustomerData : public ConfigAsset {
public:
    Template<> characterModel;
    AssetRef<Sprite> customerIcon;
    bool isMale = false;

    std::string clientID() const { return GetName(); }

    CONFIG(CustomerData, ConfigAsset, characterModel, customerIcon, isMale);
};

/// A customer from whom the player may buy an item.
class BuyingCustomerData : public CustomerData {
public:
    AssetRef<DialogueContainer> dialogueContainer;
    AssetRef<ShopItemData> shopItem;

    CONFIG(BuyingCustomerData, CustomerData, dialogueContainer, shopItem);
};

/// A customer to whom the player sells, and what they wish for.
class SellingCustomerData : public CustomerData {
public:
    std::vector<Template<>> supportingCharacters;
    TextKey intro;
    TextKey shortIntro;
    TextKey success;
    int minPrice = 0;
    int maxPrice = 0;
    ShopItemType shopItemType = ShopItemType::ASSAULT;
    std::vector<StatMinMax> statsRequired { { StatType::Ammo }, { StatType::Range },
        { StatType::Power } };

    CONFIG(SellingCustomerData, CustomerData, supportingCharacters, intro, shortIntro, success,
        minPrice, maxPrice, shopItemType, statsRequired);
};

/// A customer who tries out a purchase. Its id is authored, and not its file's name.
class ShootingCustomerData : public CustomerData {
public:
    const std::string& clientID() const { return m_clientID; }

private:
    std::string m_clientID;

    CONFIG(ShootingCustomerData, CustomerData, m_clientID);
};

/// A target in the shooting stage. Its id is authored, and not its file's name.
class ShootingEnemyData : public CustomerData {
public:
    const std::string& clientID() const { return m_clientID; }

private:
    std::string m_clientID;

    CONFIG(ShootingEnemyData, CustomerData, m_clientID);
};
