#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <vector>

namespace VXGameplay {

class PatternMovement;

/// Plays the movements on its object one after another, for ever, carrying the time that each
/// overshoots into the next.
class Pattern : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    /// Plays the current movement, or the one that the time offset reaches.
    void Play();
    void StopPattern();

private:
    void Advance();

    bool m_backWards = false;
    float m_speedMultiplier = 1;
    /// Seconds into the sequence at which it begins.
    float m_timeOffset = 0;
    bool m_pingpong = false;
    bool m_playOnStart = true;

    std::vector<Ref<PatternMovement>> m_movements;
    int m_current = -1;

    METHODS(PlayPattern, StopPattern);
    COMPONENT(Pattern, BaseBehaviour, m_backWards, m_speedMultiplier, m_timeOffset, m_pingpong,
        m_playOnStart);
};

} // namespace VXGameplay
