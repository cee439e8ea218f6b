#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <vector>

/// Plays a clip of frames on the `RawImage` beside it, at a steady rate of game time. It shows the
/// first frame while it waits to be played.
class VideoPlayer : public Component {
public:
    void Play() { m_isPlaying = !m_frames.empty(); }
    void Pause() { m_isPlaying = false; }
    bool IsPlaying() const { return m_isPlaying; }
    int GetFrame() const { return m_frame; }

    void Start() override;
    void Update() override;

private:
    void Show();

    std::vector<AssetRef<Sprite>> m_frames;
    float m_framesPerSecond = 12;
    bool m_loops = true;
    bool m_playsOnStart = false;

    float m_time = 0;
    int m_frame = 0;
    bool m_isPlaying = false;

    COMPONENT(VideoPlayer, Component, m_frames, m_framesPerSecond, m_loops, m_playsOnStart);
    METHODS(Play, Pause);
};
