#pragma once

#include "settings/remote/FirebaseConfigAsset.h"
#include "settings/tuning/BrassholtSettings.h"
#include "settings/tuning/GameplaySettings.h"
#include "settings/tuning/ObjectCustomisationSettings.h"

namespace VXFirebase {

/// The game's tuning, as `Vexmoor::GetGameSettings()` gives it. There is one for the whole run, and
/// new remote values are laid over it in place: a reference to a section stays good, but one to an
/// element of a list does not.
class ZindleGameSettings : public CopyableConfigAsset<ZindleGameSettings> {
public:
    VXZindle::GameplaySettings gameplaySettings;
    VXZindle::VideoRewardButtonSettings offlineEarningsVideoRewardButton;
    VXZindle::BrassholtSettings brassholtSettings;
    VXZindle::ObjectCustomisationSettings objectCustomisationSettings;
    std::string testString;

    CONFIG(ZindleGameSettings, FirebaseConfigAsset, gameplaySettings,
        offlineEarningsVideoRewardButton, brassholtSettings, objectCustomisationSettings,
        testString);
};

} // namespace VXFirebase
