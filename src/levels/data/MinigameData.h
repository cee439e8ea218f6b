#pragma once

#include "engine/assets/ConfigAsset.h"
#include "levels/flow/GameScreenManager.h"

enum class MinigameType { INSPECTION = -1, BUYING, PRICING, SELLING, SHOOTER, NONE };

/// What kind a minigame is, and which screen it shows.
class MinigameData : public ConfigAsset {
public:
    MinigameType minigameType = MinigameType::BUYING;
    GameScreenManager::ScreenID screenID = GameScreenManager::ScreenID::NONE;

    std::string clientID() const { return GetName(); }

    CONFIG(MinigameData, ConfigAsset, minigameType, screenID);
};
