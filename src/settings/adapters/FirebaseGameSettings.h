#pragma once

#include "settings/adapters/GameSettings.h"
#include "settings/remote/FirebaseConfigAsset.h"

namespace VXFirebase {

/// The settings of the services as a remote record.
class FirebaseGameSettings : public CopyableConfigAsset<FirebaseGameSettings>,
                             public VXGameSettings::GameSettings {
    CONFIG(FirebaseGameSettings, GameSettings);
};

} // namespace VXFirebase
