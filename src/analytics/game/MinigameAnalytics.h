#pragma once

#include "core/behaviour/BaseBehaviour.h"

enum class MinigameType;

/// Reports each visit to the shop that ends in a level, as "idle_end".
class ArcadeIdleEndAnalytics : public BaseBehaviour {
public:
    void OnArcadeIdleStarted(MinigameType previousMinigame);
    /// Once for each start.
    void OnArcadeIdleEnded();

private:
    float m_arcadeIdleStartTime = 0;
    bool m_arcadeIdleStarted = false;
    std::string m_preArcadeIdle;
    int m_level = 0;

    COMPONENT(ArcadeIdleEndAnalytics, BaseBehaviour);
};

/// Reports how a stage goes, as "minigame_events". It reports the start by itself, as it wakes.
class StageCompleteAnalytics : public BaseBehaviour {
public:
    /// Sent as spelt.
    enum class Outcome { start, fail, complete };

    void Awake() override;
    void OnDestroy() override;
    void InitEvent();
    void SendEvent(Outcome outcome) const { PrepareEvent(outcome)(); }
    /// Takes the values now, for a report that is to be sent when the stage may be gone.
    Callback PrepareEvent(Outcome outcome) const;

private:
    void RestartClock() { m_startTime = Time::Now(); }

    float m_startTime = 0;

    COMPONENT(StageCompleteAnalytics, BaseBehaviour);
};

/// Reports one decision of the player inside a minigame, as "feedback".
struct FeedbackAnalytics {
    /// Sent as spelt.
    enum class Feedback { buy_accept, buy_reject, price, gun_offer, inspected, shoot };

    static void SendEvent(Feedback feedback, bool good);
};

/// Holds "level_end" open from one pay-out to the next.
class LevelCompleteAnalytics : public BaseBehaviour {
public:
    /// The one that woke last.
    static Ref<LevelCompleteAnalytics> Current() { return s_current; }

    void Awake() override;
    void SendEvent(int profitEarned);

private:
    void InitEvent();

    static inline Ref<LevelCompleteAnalytics> s_current;

    float m_startTime = 0;
    int m_key = 0;

    COMPONENT(LevelCompleteAnalytics, BaseBehaviour);
};
