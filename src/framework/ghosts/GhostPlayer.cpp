/*
 * Turns a recording into one pose per step. The play time moves on by a scaled delta and is split
 * into a frame index and a fraction, and the two neighbouring frames are blended and handed to the
 * controller, after the events of newly reached frames.
 */
#include "framework/ghosts/GhostPlayer.h"

#include "framework/ghosts/GhostManager.h"

#include <bit>

namespace VXGameplay {

void GhostPlayer::Restart()
{
    m_time = 0;
    m_lastFrame = 0;
    m_initialPos = GetObject()->GetPosition();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::FixedUpdate()
{
    if (m_useFixedStep) {
        Advance();
    }
}

void GhostPlayer::LateUpdate()
{
    if (!m_useFixedStep) {
        Advance();
    }
}

void GhostPlayer::Advance()
{
    // Held here, since the controller may start another playback from any of its callbacks.
    const std::shared_ptr<const GhostData> ghost = m_ghostData;
    if (!ghost || !m_aiController || !m_aiController->IsMoving()) {
        return;
    }
    const float speed =
        (m_doRubberBanding ? m_aiController->RubberBandingValue() : 1) * m_topSpeedModifier;
    m_time = std::max(0.0f, m_time + speed * Time::Delta());
    // At 30 frames a second, 0.25 s gives 7.5: frame 7, blended halfway towards frame 8.
    const float along = m_time * ghost->m_frameRate;
    const int frame = std::max(Maths::FloorToInt(along), 0);
    if (frame >= std::ssize(ghost->m_frames) - 1) {
        // The blend needs a following frame, so the replay ends here. The recording is dropped
        // before Finish, so that one started from within Finish is kept.
        m_ghostData.reset();
        m_aiController->Finish();
        return;
    }
    const IGhostPlayer::Metadata metadata = TriggerEventsUpTo(*ghost, frame);

    const GhostData::Frame& from = ghost->m_frames[frame];
    const GhostData::Frame& to = ghost->m_frames[frame + 1];
    const float between = along - static_cast<float>(frame);
    const Vec3 recorded = Maths::Lerp(from.position, to.position, between);
    m_aiController->SetRecordData(
        Maths::Lerp(m_initialPos, recorded, Maths::Divide(m_time, m_lerpTime, 1)),
        Maths::Lerp(from.rotation, to.rotation, between), metadata);
}

IGhostPlayer::Metadata GhostPlayer::TriggerEventsUpTo(const GhostData& ghost, int frame)
{
    IGhostPlayer::Metadata metadata;
    // m_lastFrame never falls here, so a rewind repeats no events. A step from frame 4 to 7 visits
    // 5, 6 and 7.
    for (int reached = std::exchange(m_lastFrame, std::max(m_lastFrame, frame)) + 1;
        reached <= frame; ++reached) {
        metadata = ghost.m_frames[reached].metadata;
        // Clearing the lowest set bit each time turns 0b1010 into event 1, then event 3.
        for (uint32_t events = ghost.m_frames[reached].events; events != 0; events &= events - 1) {
            m_aiController->TriggerEvent(std::countr_zero(events), metadata);
        }
    }
    return metadata;
}

} // namespace VXGameplay
