#pragma once

#include "analytics/schemas/Record.h"

// The events of play: progress, money, items, pop-ups and the game's own generic events.

namespace VXAnalytics {

/// A named event with up to five custom values of each type.
class GenericEvent : public OpenSchema {
public:
    /// For the current level and stage, with the level's id and attempt count.
    GenericEvent();
    GenericEvent(int level, int stage);

    /// The first name is also the join key, unless one was set.
    void SetEventName(const std::string& name);
    std::string GetUniqueKeyForJoin() const override { return m_joinKey; }
    void SetUniqueKeyForJoin(std::string key) { m_joinKey = std::move(key); }

    // An index is from 0 to 4; any other is logged and sets nothing.
    void SetIntParam(int index, int value);
    void SetStringParam(int index, const OptionalText& value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    template <class Value>
    void SetParam(int index, const VXCore::JsonValue& value);

    std::string m_joinKey;
};

class GameLevelProgressSchema : public ClosedSchema {
public:
    enum class ProgressState { START, COMPLETE, FAIL, QUIT };

    /// The durations, in milliseconds, are sent only for `COMPLETE` and `FAIL`.
    GameLevelProgressSchema(int level, int stage, ProgressState state, int attemptCount,
        const OptionalText& stageID, int64_t levelProgressDuration, int64_t levelAdWatchedDuration);
};

/// The account of one stage. Its details are the stage and level keys, each with a setter of its
/// own name.
class GameOverStatsSchema : public OpenSchema {
public:
    enum class CompletedStatus { SUCCESS, FAILED, RETRY, SKIPPED };

    GameOverStatsSchema() : OpenSchema("game_over_stats") { }
    GameOverStatsSchema(
        const OptionalText& levelID, int level, const OptionalText& stageID, int stage);

    /// Sent in lower case.
    void SetGameStageOutcome(CompletedStatus outcome);

    // clang-format off
    void SetGameStageItem(const OptionalText& value) { SetDictValue<Key::GameStageItem>(value); }
    void SetGameLevelContext(const OptionalText& value) { SetDictValue<Key::GameLevelContext>(value); }
    void SetGameStageContext(const OptionalText& value) { SetDictValue<Key::GameStageContext>(value); }
    void SetGameStageEnvObjectID(const OptionalText& value) { SetDictValue<Key::GameStageEnvObjectID>(value); }
    void SetGameStageEnvObjectType(const OptionalText& value) { SetDictValue<Key::GameStageEnvObjectType>(value); }
    void SetGameStagePlayerObjectID(const OptionalText& value) { SetDictValue<Key::GameStagePlayerObjectID>(value); }
    void SetGameStagePlayerObjectType(const OptionalText& value) { SetDictValue<Key::GameStagePlayerObjectType>(value); }
    void SetGameStageRewardID(const OptionalText& value) { SetDictValue<Key::GameStageRewardID>(value); }
    void SetGameStageRewardType(const OptionalText& value) { SetDictValue<Key::GameStageRewardType>(value); }
    void SetGameLevelType(const OptionalText& value) { SetDictValue<Key::GameLevelType>(value); }
    void SetGameStageType(const OptionalText& value) { SetDictValue<Key::GameStageType>(value); }

    void SetGameStagePlayerObjectHealth(int value) { SetDictValue<Key::GameStagePlayerObjectHealth>(value); }
    void SetGameStageCount(int value) { SetDictValue<Key::GameStageCount>(value); }
    void SetGameStageScore(int value) { SetDictValue<Key::GameStageScore>(value); }
    void SetGameStagePlayerObjectCount(int value) { SetDictValue<Key::GameStagePlayerObjectCount>(value); }
    void SetGameStageEnvObjectCount(int value) { SetDictValue<Key::GameStageEnvObjectCount>(value); }
    void SetGameStagePosition(int value) { SetDictValue<Key::GameStagePosition>(value); }
    void SetGameStageRewardUsed(bool value) { SetDictValue<Key::GameStageRewardUsed>(value); }
    void SetGameStageDuration(int64_t value) { SetDictValue<Key::GameStageDuration>(value); }
    void SetGameStageProgression(float value) { SetDictValue<Key::GameStageProgression>(value); }
    void SetGameStageDistance(float value) { SetDictValue<Key::GameStageDistance>(value); }
    // clang-format on

    /// Read back from the values that have passed: 0 until one has.
    int GameStageEnvObjectDamage() const { return GetDictValue<Key::GameStageEnvObjectDamage>(); }
    int GameStageEnvObjectHealth() const { return GetDictValue<Key::GameStageEnvObjectHealth>(); }
};

/// Is built from the item's name.
class ProgressionSchema : public Record<"progression", Key::AppActionType> {
public:
    using RecordOn::RecordOn;

    void SetDescription(const OptionalText& text) { SetDictValue<Key::AppActionContext>(text); }
    void SetValue(int value) { SetDictValue<Key::AppActionValue>(value); }
};

// clang-format off
using BankTransactionSchema = Record<"bank_transaction",
    Key::GameCurrencyType, // The kind of transaction.
    Key::AppActionValue, // The amount.
    Key::GameCurrencyBalance,
    IfSet<Key::GameCurrencyContext>,
    Key::AppActionContext>; // The kind of reward.
// clang-format on

class CurrencyTransactionSchema : public ClosedSchema {
public:
    enum class CurrencyType { SOFT, HARD };

    CurrencyTransactionSchema(CurrencyType type, const std::string& currencyCode, int64_t value,
        int64_t newBalance, const OptionalText& description);
};

/// The item's id, the quantity and the context.
using GameItemSchema =
    Record<"game_item", Key::GameItemType, Key::GameItemValue, Key::GameItemContext>;

class PlayerInteractionSchema : public ClosedSchema {
public:
    enum class InteractionAction {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE
    };

    PlayerInteractionSchema(const std::string& system, InteractionAction action, int value);
    PlayerInteractionSchema(const std::string& system, const std::string& action, int value);
};

/// One showing of a pop-up, and how it was closed. Its join key is the pop-up's type.
class PlayerPopupSchema : public OpenSchema {
public:
    PlayerPopupSchema() : OpenSchema("player_popup") { }
    explicit PlayerPopupSchema(const std::string& type) : PlayerPopupSchema()
    {
        SetPopupType(type);
    }

    std::string GetUniqueKeyForJoin() const override { return GetDictValue<Key::AppActionType>(); }

    void SetPopupType(const OptionalText& type) { SetDictValue<Key::AppActionType>(type); }
    void SetCloseType(const OptionalText& type) { SetDictValue<Key::AppActionContext>(type); }
    bool HasSetCloseType() const { return !GetDictValue<Key::AppActionContext>().empty(); }
    void SetValue(int value) { SetDictValue<Key::AppActionValue>(value); }
    void SetAppActionID(const OptionalText& id) { SetDictValue<Key::AppActionID>(id); }
};

} // namespace VXAnalytics
