#pragma once

#include "settings/managers/GameSettingsInterface.h"

namespace VXFirebase {

/// Provides the remote record "CoreSettings". It holds the shipped defaults until a fetch with a
/// connection has succeeded; at each such fetch it reads the record again and tells everybody.
class FirebaseCoreSettingsManager : public VXGameSettings::GameSettingsInterface,
                                    public VXGameSettings::IGameSettings {
public:
    IGameSettings& GetGameSettingsServer() override { return *this; }

    void Initialise(Ref<GameSettingsInterface> settingsInterface) override;
    void DoOnApplicationPause(bool isPaused) override;
    std::shared_ptr<const VXGameSettings::GameSettings> GetGameSettings() const override
    {
        return m_settings;
    }

    /// Announces the settings in the next frame.
    static Routine SendGameSettingsUpdatedDelayed();

private:
    void ReadSettings();
    void OnRemoteConfigUpdated();
    void SendGameSettingsReceivedAnalyticEvent() const;

    std::shared_ptr<const VXGameSettings::GameSettings> m_settings;
    // In milliseconds. Time spent away does not count as time spent waiting for settings.
    int64_t m_totalTimeInPause = 0;
    int64_t m_lastPauseTime = 0;

    COMPONENT(FirebaseCoreSettingsManager, GameSettingsInterface);
};

} // namespace VXFirebase
