/*
 * Builds the analytics events for the idle part between minigames, for stages, for feedback and
 * for level ends. Parameters go into numbered slots, so a slot's position is its meaning and must
 * stay put. Most events are filled first and then opened and closed in one step. The level end
 * differs: it is opened when its level begins, held by key, and completed with time and profit
 * once the level is over.
 */
#include "analytics/game/MinigameAnalytics.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "levels/flow/LevelManager.h"
#include "levels/flow/Minigame.h"
#include "levels/flow/PersistencyManager.h"
#include "world/events/GameplayEvents.h"

using VXAnalytics::GenericEvent;
using VXCore::Zuvadiri;

namespace {

constexpr const char* LEVEL_END = "level_end";

std::shared_ptr<GenericEvent> MakeEvent(const std::string& name)
{
    auto event = std::make_shared<GenericEvent>();
    event->SetEventName(name);
    return event;
}

/// With the level, the stage, its data's name and its minigame, which all stage events begin with.
std::shared_ptr<GenericEvent> MakeStageEvent(const std::string& name)
{
    const AssetRef<StageData>& stage = LevelManager::Instance()->CurrentStageData();
    const Ref<Minigame> minigame = Minigame::Current();
    const MinigameType type = minigame ? minigame->Data()->minigameType : MinigameType::NONE;

    auto event = MakeEvent(name);
    // Int and string slots 0 and 1 are taken here, so callers go on from slot 2. Bool slots are
    // still free from 0.
    event->SetIntParam(0, Vexmoor::CurrentLevel());
    event->SetIntParam(1, Vexmoor::CurrentStage());
    event->SetStringParam(0, stage ? stage->GetName() : "");
    event->SetStringParam(1, Strings::ToLower(EnumName(type)));
    return event;
}

void SendNow(std::shared_ptr<GenericEvent> event)
{
    const int key = Zuvadiri::Analytics()->AddEventWithKey(std::move(event));
    Zuvadiri::Analytics()->CloseEventWithKey<GenericEvent>(key);
}

int WholeSecondsSince(float time)
{
    return Maths::Saturate<int>(Time::Now() - time);
}

bool HasVip()
{
    return PersistencyManager::Instance()->VIPCustomerData() != nullptr;
}

} // namespace

void ArcadeIdleEndAnalytics::OnArcadeIdleStarted(MinigameType previousMinigame)
{
    m_preArcadeIdle = Strings::ToLower(EnumName(previousMinigame));
    // Kept from the start, so that the end event names the level the idle part began in, even if
    // progress has moved since.
    m_level = Vexmoor::CurrentLevel();
    m_arcadeIdleStartTime = Time::Now();
    m_arcadeIdleStarted = true;
}

void ArcadeIdleEndAnalytics::OnArcadeIdleEnded()
{
    // Testing the flag also clears it, so an end without a start, or a second end, sends nothing.
    if (!std::exchange(m_arcadeIdleStarted, false)) {
        return;
    }
    const auto event = MakeEvent("idle_end");
    event->SetIntParam(0, m_level);
    event->SetIntParam(1, WholeSecondsSince(m_arcadeIdleStartTime));
    event->SetStringParam(0, m_preArcadeIdle);
    SendNow(event);
}

// Sends the start outcome straight away. A later MinigameStart only restarts the clock, so
// durations count from there.
void StageCompleteAnalytics::Awake()
{
    InitEvent();
    GameplayEvents::MinigameStart.Subscribe(this, &StageCompleteAnalytics::RestartClock);
}

void StageCompleteAnalytics::OnDestroy()
{
    GameplayEvents::MinigameStart.Unsubscribe(this, &StageCompleteAnalytics::RestartClock);
}

void StageCompleteAnalytics::InitEvent()
{
    RestartClock();
    SendEvent(Outcome::start);
}

// The values are fixed now and the returned callback merely sends them. A caller can thus prepare
// the event before stage or VIP change and send it afterwards.
Callback StageCompleteAnalytics::PrepareEvent(Outcome outcome) const
{
    const auto event = MakeStageEvent("minigame_events");
    event->SetIntParam(2, WholeSecondsSince(m_startTime));
    event->SetStringParam(2, EnumName(outcome));
    event->SetBoolParam(0, HasVip());
    return [event] { SendNow(event); };
}

void FeedbackAnalytics::SendEvent(Feedback feedback, bool good)
{
    const auto event = MakeStageEvent("feedback");
    event->SetStringParam(2, EnumName(feedback));
    event->SetBoolParam(0, good);
    event->SetBoolParam(1, HasVip());
    SendNow(event);
}

void LevelCompleteAnalytics::Awake()
{
    s_current = this;
    InitEvent();
}

void LevelCompleteAnalytics::InitEvent()
{
    m_startTime = Time::Now();
    // A game stopped before a finished level paid out shows that level's end again, after the
    // progress has left it.
    const Ref<PersistencyManager> persistency = PersistencyManager::Instance();
    // With a reward owed for level 7 and progress already at 8, the event is opened for level 7.
    const int number =
        persistency->IsRewardOwed() ? persistency->OwedRewardLevel() : Vexmoor::CurrentLevel();
    const AssetRef<LevelData> level = LevelManager::Instance()->FindLevelData(number);
    const auto event = MakeEvent(LEVEL_END);
    event->SetIntParam(0, number);
    event->SetStringParam(0, level ? level->GetName() : "");
    m_key = Zuvadiri::Analytics()->AddEventWithKey(event);
}

void LevelCompleteAnalytics::SendEvent(int profitEarned)
{
    // A flush, as at a pause, has sent the open event early; this then makes a new one.
    if (const auto event = Zuvadiri::Analytics()->GetOrJoinEventWithKey<GenericEvent>(m_key)) {
        // Set again because an event newly made by the call above does not have the name from
        // InitEvent.
        event->SetEventName(LEVEL_END);
        event->SetIntParam(1, WholeSecondsSince(m_startTime));
        event->SetIntParam(2, profitEarned);
        Zuvadiri::Analytics()->CloseEventWithKey<GenericEvent>(m_key);
    }
    // Opens the next level's event under a new key and restarts the clock, whether or not an event
    // was closed above.
    InitEvent();
}
