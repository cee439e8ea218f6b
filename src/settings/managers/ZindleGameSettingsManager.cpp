/*
 * Starts the remote settings provider, makes it reachable through the facade and hands out the
 * game's tuning record from the Firebase server.
 */
#include "settings/managers/ZindleGameSettingsManager.h"

#include "core/facade/FirebaseAccess.h"
#include "core/logging/Debugger.h"
#include "settings/tuning/ZindleGameSettings.h"

using VXCore::Zuvadiri;

namespace VXZindle {

void ZindleGameSettingsManager::Initialise(Ref<GameSettingsInterface> settingsInterface)
{
    Debugger::Log("Zindle - Initialise game settings", SharedSystems::GAME_SETTINGS);
    FirebaseCoreSettingsManager::Initialise(settingsInterface);
    Zuvadiri::InitialiseZindleGameSettingsZuvadiri(this);
}

const VXFirebase::ZindleGameSettings* ZindleGameSettingsManager::GetZindleGameSettings() const
{
    // The raw pointer outlives the temporary reference because keepInMemory leaves the record in
    // the server's cache.
    return Zuvadiri::Firebase()
        ->Server
        .Get<VXFirebase::ZindleGameSettings>("ZindleGameSettings", "", /*keepInMemory=*/true)
        .get();
}

} // namespace VXZindle
