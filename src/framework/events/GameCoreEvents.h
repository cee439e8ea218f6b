#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <string>

namespace VXGameCore {

class IProgressRewardable;

/// The events of the game's flow and of its money. The default currency's id is "".
struct GameCoreEvents {
    // From the progress manager. Listeners already see the advanced stage and level.
    static inline Event<> GameStageStarted;
    static inline Event<> GameStageCompleted;
    static inline Event<> GameStageFailed;
    static inline Event<> LevelCompleted;

    // From the game.
    static inline Event<> GameStarted;
    static inline Event<> GameRestarted;
    static inline Event<> GameOver;
    static inline Event<> GameplayStageComplete;
    static inline Event<> GameplayLevelCompleted;
    static inline Event<> LevelGeneratedEvent;
    static inline Event<Ref<IProgressRewardable>> NewProgressRewardable;

    /// The new balance, the currency's id and the change; sent once the balance is stored.
    static inline Event<int64_t, const std::string&, int64_t> MoneyValueChanged;
    /// The currency's id, and whether its counter is to be seen.
    static inline Event<const std::string&, bool> BankVisibilityToggleEvent;
};

} // namespace VXGameCore
