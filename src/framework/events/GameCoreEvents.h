#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <string>

namespace VXGameCore {

class IProgressRewardable;

/// The events of the game's flow and of its money. The default currency's id is "".
struct GameCoreEvents {
    using BasicDelegate = Event<>;
    using BoolDelegate = Event<bool>;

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

    // The send operations, one for each event.
    static void SendLevelCompletedEvent() { LevelCompleted.Send(); }
    static void SendGameStageStartedEvent() { GameStageStarted.Send(); }
    static void SendGameplayLevelCompletedEvent() { GameplayLevelCompleted.Send(); }
    static void SendGameplayStageCompleteEvent() { GameplayStageComplete.Send(); }
    static void SendGameOverEvent() { GameOver.Send(); }
    static void SendGameRestartedEvent() { GameRestarted.Send(); }
    static void SendGameStartedEvent() { GameStarted.Send(); }
    static void SendLevelGeneratedEvent() { LevelGeneratedEvent.Send(); }
    /// A currency id of null is the default currency's.
    static void SendMoneyValueChanged(
        int64_t rewardAmount, const char* currencyID = nullptr, int64_t diffAmount = 0)
    {
        MoneyValueChanged.Send(rewardAmount, currencyID ? currencyID : "", diffAmount);
    }
    static void SendMoneyValueChanged(
        int64_t rewardAmount, const std::string& currencyID, int64_t diffAmount = 0)
    {
        MoneyValueChanged.Send(rewardAmount, currencyID, diffAmount);
    }
    static void SendBankVisibilityToggleEvent(const std::string& currencyID, bool visible)
    {
        BankVisibilityToggleEvent.Send(currencyID, visible);
    }
    static void SendNewProgressRewardable(Ref<IProgressRewardable> progressRewardable)
    {
        NewProgressRewardable.Send(progressRewardable);
    }
    static void SendGameStageCompletedEvent() { GameStageCompleted.Send(); }
    static void SendGameStageFailedEvent() { GameStageFailed.Send(); }
};

} // namespace VXGameCore
