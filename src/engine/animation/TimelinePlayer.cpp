/*
 * Moves a playhead by game time and sends the cues it crosses on the way. A span leaves out its
 * start and takes in its end, so a cue at 1.5 goes out in the update that reaches 1.5, not in the
 * next.
 */
#include "engine/animation/TimelinePlayer.h"

void TimelinePlayer::Play()
{
    if (!m_isPlaying && m_time == 0) {
        // The updates leave out a cue at exactly 0, so a span from -1 sends it here.
        PassCues(-1, 0);
    }
    m_isPlaying = true;
}

void TimelinePlayer::Stop()
{
    m_isPlaying = false;
    m_time = 0;
}

void TimelinePlayer::Start()
{
    if (m_playsOnStart) {
        Play();
    }
}

void TimelinePlayer::Update()
{
    if (!m_isPlaying) {
        return;
    }
    const Ref<TimelinePlayer> self = this;
    const float duration = std::max(m_duration, 0.0f);
    const float to = m_time + Time::Delta();
    if (to < duration) {
        PassCues(m_time, to);
        m_time = to;
        return;
    }
    PassCues(m_time, duration);
    if (!self) {
        return;
    }
    m_time = 0;
    // A loop of no length would replay its cues in every frame; it plays them once and stops.
    m_isPlaying = m_loops && duration > 0;
}

void TimelinePlayer::PassCues(float from, float to)
{
    const Ref<TimelinePlayer> self = this;
    for (const Ref<TimelineCue>& cue : GetComponentsInChildren<TimelineCue>()) {
        if (cue->GetTime() > from && cue->GetTime() <= to) {
            cue->Send();
            // A cue's calls can destroy this player, and its remaining cues then stay unsent.
            if (!self) {
                return;
            }
        }
    }
}
