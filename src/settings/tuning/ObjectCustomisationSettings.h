#pragma once

#include "settings/documents/SettingsSection.h"

namespace VXZindle {

struct ObjectCustomisationItemServerData : SettingsSection<ObjectCustomisationItemServerData> {
    std::string clientID;
    Price<int> price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;
    bool isRandomUnlock = false;

    FIELDS(clientID, price, isRewardVideo, isDefault, isRandomUnlock);
};

struct ObjectCustomisationServerCategoryData
    : SettingsSection<ObjectCustomisationServerCategoryData> {
    std::string clientID;
    std::vector<ObjectCustomisationItemServerData> itemData;
    std::vector<Price<int>> randomUnlockPrices; ///< Of each random unlock in turn.

    FIELDS(clientID, itemData, randomUnlockPrices);
};

/// Order and prices that are laid over the local cosmetics, matched by `clientID`.
struct ObjectCustomisationSettings : SettingsSection<ObjectCustomisationSettings> {
    std::vector<ObjectCustomisationServerCategoryData> categoryData;
    std::vector<std::string> progressRewardList;
    bool useRandomUnlock = false;

    FIELDS(categoryData, progressRewardList, useRandomUnlock);
};

} // namespace VXZindle
