#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Calls that a `TimelinePlayer` above it makes at a time.
class TimelineCue : public Component {
public:
    float GetTime() const { return m_time; }
    void Send() const { m_calls.Send(); }

private:
    float m_time = 0;
    ActionList m_calls;

    COMPONENT(TimelineCue, Component, m_time, m_calls);
};

/// Plays a fixed sequence of calls on game time, so that a time scale of 0 holds it: the calls of
/// each `TimelineCue` on its object and below are made once as the playhead passes the cue's time.
/// It stops at its duration, or starts again when it loops.
class TimelinePlayer : public Component {
public:
    void Play();
    void Pause() { m_isPlaying = false; }
    /// Back to the start, and stopped.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }
    float GetTime() const { return m_time; }
    float GetDuration() const { return m_duration; }

    void Start() override;
    void Update() override;

private:
    void PassCues(float from, float to);

    float m_duration = 1;
    bool m_loops = false;
    bool m_playsOnStart = false;

    float m_time = 0;
    bool m_isPlaying = false;

    COMPONENT(TimelinePlayer, Component, m_duration, m_loops, m_playsOnStart);
    METHODS(Play, Pause, Stop);
};
