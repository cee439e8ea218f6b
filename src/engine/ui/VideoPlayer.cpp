/*
 * Counts game time while playing, derives the frame number from it, and hands the `RawImage` a new
 * texture only when that number changes.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/ui/RawImage.h"

void VideoPlayer::Start()
{
    Show();
    if (m_playsOnStart) {
        Play();
    }
}

void VideoPlayer::Update()
{
    if (!m_isPlaying || !(m_framesPerSecond > 0)) {
        return;
    }
    m_time += Time::Delta();
    const auto count = static_cast<int>(m_frames.size());
    int frame = static_cast<int>(m_time * m_framesPerSecond);
    if (frame >= count) {
        if (!m_loops) {
            m_isPlaying = false;
            frame = count - 1;
        } else {
            // With 24 frames at 12 a second, a time of 2.5 wraps to 0.5, which is frame 6. The
            // `min` below guards against rounding up to `count`.
            m_time = std::fmod(m_time, static_cast<float>(count) / m_framesPerSecond);
            frame = std::min(static_cast<int>(m_time * m_framesPerSecond), count - 1);
        }
    }
    if (frame != m_frame) {
        m_frame = frame;
        Show();
    }
}

void VideoPlayer::Show()
{
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (image && m_frame < static_cast<int>(m_frames.size()) && m_frames[m_frame]) {
        image->SetTexture(m_frames[m_frame]->GetTexture());
    }
}
