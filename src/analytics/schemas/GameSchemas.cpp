/*
 * Turns facts of play into the keys and values of events. Progress, currency and interaction
 * events are complete once constructed, while generic and game-over events stay open for their
 * setters. The typed setters of a generic event share one template that turns a type and an index
 * into a key. All values end in the base class, where they are validated.
 */
#include "analytics/schemas/GameSchemas.h"

#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/TextFormat.h"

namespace VXAnalytics {

using namespace VXCore;

GenericEvent::GenericEvent() : OpenSchema("")
{
    SetCurrentLevelAndStage();
    const Ref<UseStatsManager> stats = Zuvadiri::Core()->GetUseStats();
    SetDictValue<Key::GameStageID>(stats->LevelClientId());
    SetDictValue<Key::GameStageCount>(stats->LevelAttemptCount());
}

// Unlike the default constructor, this one sets no stage id or attempt count.
GenericEvent::GenericEvent(int level, int stage) : OpenSchema("")
{
    SetDictValue<Key::GameLevelValue>(level);
    SetDictValue<Key::GameStageValue>(stage);
}

// Renaming leaves the join key alone: an event named "a" and then "b" is sent as "b" but still
// joined under "a". A key set beforehand is kept as well.
void GenericEvent::SetEventName(const std::string& name)
{
    m_eventName = name;
    if (m_joinKey.empty()) {
        m_joinKey = name;
    }
}

// The type chooses the family of keys and the index the slot, so int 0 and string 0 do not
// overwrite each other. Callers must name the type, as it cannot be deduced from the arguments.
template <class Value>
void GenericEvent::SetParam(int index, const JsonValue& value)
{
    constexpr int slotCount = 5;
    if (index < 0 || index >= slotCount) {
        Debugger::Error(FormatText("unhandled index: [{0}] param: {1}", index, value.ToString()));
        return;
    }
    SetValueByName(Key::GenericParameterName<Value>(index), value);
}

void GenericEvent::SetIntParam(int index, int value)
{
    SetParam<int>(index, value);
}

void GenericEvent::SetStringParam(int index, const OptionalText& value)
{
    SetParam<std::string>(index, value);
}

void GenericEvent::SetFloatParam(int index, float value)
{
    SetParam<float>(index, value);
}

void GenericEvent::SetBoolParam(int index, bool value)
{
    SetParam<bool>(index, value);
}

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, ProgressState state,
    int attemptCount, const OptionalText& stageID, int64_t levelProgressDuration,
    int64_t levelAdWatchedDuration)
    : ClosedSchema("game_level_progress")
{
    SetDictValue<Key::GameLevelValue>(level);
    SetDictValue<Key::GameStageValue>(stage);
    SetDictValue<Key::GameStageContext>(Strings::ToLower(EnumName(state)));
    SetDictValue<Key::GameStageCount>(attemptCount);
    SetDictValueIfSet<Key::GameStageID>(stageID);
    // For START and QUIT the durations passed in are ignored, and no frame rate is sent.
    if (state == ProgressState::COMPLETE || state == ProgressState::FAIL) {
        SetDictValue<Key::AppPlayTime>(levelProgressDuration);
        SetDictValue<Key::AppAdTime>(levelAdWatchedDuration);
        SetDictValue<Key::AppFrameRate>(Zuvadiri::Core()->GetUseStats()->GetAverageFPSPerStage());
    }
}

// Delegates to the default constructor for the event name. A missing or empty id is quietly left
// out, while level and stage are set even when they are 0.
GameOverStatsSchema::GameOverStatsSchema(
    const OptionalText& levelID, int level, const OptionalText& stageID, int stage)
    : GameOverStatsSchema()
{
    SetDictValueIfSet<Key::GameLevelID>(levelID);
    SetDictValueIfSet<Key::GameStageID>(stageID);
    SetDictValue<Key::GameLevelValue>(level);
    SetDictValue<Key::GameStageValue>(stage);
}

void GameOverStatsSchema::SetGameStageOutcome(CompletedStatus outcome)
{
    SetDictValue<Key::GameStageOutcome>(Strings::ToLower(EnumName(outcome)));
}

CurrencyTransactionSchema::CurrencyTransactionSchema(CurrencyType type,
    const std::string& currencyCode, int64_t value, int64_t newBalance,
    const OptionalText& description)
    : ClosedSchema("currency_transaction")
{
    // An empty code gives "soft_currency", and the code "gem" gives "soft_currency_gem". For HARD
    // the code is not used at all.
    const std::string soft =
        currencyCode.empty() ? "soft_currency" : "soft_currency_" + currencyCode;
    SetDictValue<Key::GameCurrencyType>(type == CurrencyType::HARD ? "hard_currency" : soft);
    SetDictValue<Key::GameCurrencyAdjustment>(value);
    SetDictValue<Key::GameCurrencyBalance>(newBalance);
    // Unlike an optional stage id, a missing description is logged as an error by the base class;
    // the event is still built without it.
    SetDictValue<Key::GameCurrencyContext>(description);
}

// Passes the enum's name on without the lower-casing that progress states and stage outcomes get,
// so changing the case here would change the values sent.
PlayerInteractionSchema::PlayerInteractionSchema(
    const std::string& system, InteractionAction action, int value)
    : PlayerInteractionSchema(system, EnumName(action), value)
{
}

PlayerInteractionSchema::PlayerInteractionSchema(
    const std::string& system, const std::string& action, int value)
    : ClosedSchema("player_interaction")
{
    SetDictValue<Key::AppActionContext>(system);
    SetDictValue<Key::AppActionType>(action);
    SetDictValue<Key::AppActionValue>(value);
}

} // namespace VXAnalytics
