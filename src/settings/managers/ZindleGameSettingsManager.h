#pragma once

#include "settings/managers/FirebaseCoreSettingsManager.h"

namespace VXFirebase {
class ZindleGameSettings;
}

namespace VXZindle {

/// The game's settings provider: the services' settings, and the game's own tuning beside them.
class ZindleGameSettingsManager : public VXFirebase::FirebaseCoreSettingsManager {
public:
    void Initialise(Ref<GameSettingsInterface> settingsInterface) override;

    /// The same object for the whole run, with the latest remote values, cached ones included.
    /// Cheap enough for every frame. Null when the asset is missing.
    const VXFirebase::ZindleGameSettings* GetZindleGameSettings() const;

    COMPONENT(ZindleGameSettingsManager, FirebaseCoreSettingsManager);
};

} // namespace VXZindle
