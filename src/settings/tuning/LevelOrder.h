#pragma once

#include "settings/remote/FirebaseConfigAsset.h"

namespace VXFirebase {

/// The record "LevelOrder" of the sub-folder "Levels". Each id names a `Level` beside it.
class LevelOrder : public CopyableConfigAsset<LevelOrder> {
public:
    std::vector<std::string> orderedLevelIDs;

    CONFIG(LevelOrder, FirebaseConfigAsset, orderedLevelIDs);
};

class Level : public CopyableConfigAsset<Level> {
public:
    std::string category;
    std::string levelType;
    std::string clientID;
    std::vector<std::string> stageIDs;

    CONFIG(Level, FirebaseConfigAsset, category, levelType, clientID, stageIDs);
};

} // namespace VXFirebase
