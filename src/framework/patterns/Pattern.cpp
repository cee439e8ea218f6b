/*
 * Chains movements through their callbacks: each one started here reports its overshoot when it
 * ends, which becomes the offset of the next. The index and direction carry over between calls, so
 * stopping and playing again goes on with the following movement.
 */
#include "framework/patterns/Pattern.h"

#include "framework/patterns/PatternMovement.h"

namespace VXGameplay {

void Pattern::Awake()
{
    m_movements = GetObject()->GetComponents<PatternMovement>();
}

void Pattern::Start()
{
    if (m_playOnStart) {
        PlayNext();
    }
}

void Pattern::PlayNext()
{
    Advance();
    Play();
}

void Pattern::Advance()
{
    const int last = static_cast<int>(m_movements.size()) - 1;
    // The index starts at -1, so the first step lands on movement 0.
    m_current += m_backWards ? -1 : 1;
    if (m_current < 0) {
        m_current = 0;
        m_backWards = false;
    } else if (m_current > last) {
        // In ping-pong the end movements play twice running, once each way: three movements go 0,
        // 1, 2, 2, 1, 0, 0, 1.
        m_backWards = m_pingpong;
        m_current = m_pingpong ? last : 0;
    }
}

void Pattern::Play()
{
    std::erase(m_movements, nullptr);
    float round = 0;
    for (const Ref<PatternMovement>& movement : m_movements) {
        round += std::max(movement->Duration(), 0.0f) * (m_pingpong ? 2 : 1);
    }
    // A sequence that takes no time has no movement for the offset to end in.
    if (round <= 0) {
        return;
    }
    m_current = Maths::Clamp(m_current, 0, static_cast<int>(m_movements.size()) - 1);
    // Whole rounds are dropped first, which bounds the loop below. With durations 2 and 3, an
    // offset of 9 becomes 4, skips the first movement and starts the second 2 seconds in.
    m_timeOffset = std::fmod(m_timeOffset, round);
    while (m_timeOffset < 0 || m_timeOffset >= m_movements[m_current]->Duration()) {
        const float duration = m_movements[m_current]->Duration();
        if (m_timeOffset < 0) {
            m_timeOffset = Maths::Repeat(m_timeOffset, duration);
        } else {
            m_timeOffset -= std::max(duration, 0.0f);
            Advance();
        }
    }
    const auto goOn = Bind(this, [this](float overflow) {
        m_timeOffset = overflow;
        PlayNext();
    });
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (*m_movements[m_current].*play)(goOn, m_timeOffset, m_speedMultiplier);
}

void Pattern::StopPattern()
{
    if (m_current >= 0 && m_current < std::ssize(m_movements) && m_movements[m_current]) {
        // The object stays where it is, and the movement's callback is not called.
        m_movements[m_current]->Stop(false);
    }
}

} // namespace VXGameplay
