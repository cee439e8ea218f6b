#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <memory>

namespace VXGameSettings {

class GameSettingsInterface;
struct GameSettings;

/// A provider of the services' settings.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual void Initialise(Ref<GameSettingsInterface> settingsInterface) = 0;
    virtual void DoOnApplicationPause(bool isPaused) = 0;
    /// A snapshot, which new settings replace but never change. Null when there are none.
    virtual std::shared_ptr<const GameSettings> GetGameSettings() const = 0;
};

/// The component through which the project hands start-up its settings provider.
class GameSettingsInterface : public BaseBehaviour {
public:
    /// The provider lives as long as this component.
    virtual IGameSettings& GetGameSettingsServer() = 0;
    /// False tells a reader to wait for `GameSettingsEvents::GameSettingsUpdated`.
    virtual bool HasSettings() const { return false; }

    COMPONENT(GameSettingsInterface, BaseBehaviour);
};

} // namespace VXGameSettings
