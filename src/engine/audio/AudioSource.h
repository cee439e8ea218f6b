#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

struct Playback;

/// Plays one clip that can be looped, paused and sought, and over it any number of one-shots, which
/// share its volume, pitch and group. Sound has no place in space and runs in real time. The play
/// state comes from the engine's clock, so it is the same with and without a sound card.
class AudioSource : public Component {
public:
    /// The rate in which a delay is counted, whatever the clip's own.
    static constexpr int DELAY_SAMPLE_RATE = 44'100;

    /// Plays a clip to its end with no source and past any mixer.
    static void PlayDetached(AssetRef<AudioClip> clip, float volume = 1);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// From the beginning. Does nothing while the source is switched off.
    void Play(uint64_t delaySamples = 0);
    void PlayOneShot(AssetRef<AudioClip> clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    void Pause() { m_isPaused = true; }
    void Unpause() { m_isPaused = false; }
    /// Of the source's own clip, its delay included. False while paused.
    bool IsPlaying() const;
    int GetOneShotCount() const;

    /// Seconds into the clip; 0 once it has stopped.
    float GetTime() const;
    /// Moves within a clip that is playing or paused.
    void SetTime(float seconds);

    const AssetRef<AudioClip>& GetClip() const { return m_clip; }
    /// Holds from the next `Play`.
    void SetClip(AssetRef<AudioClip> clip) { m_clip = std::move(clip); }
    float GetVolume() const { return m_volume; }
    void SetVolume(float volume) { m_volume = Maths::Clamp01(volume); }
    float GetPitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    const AudioMixerGroup& GetGroup() const { return m_group; }
    void SetGroup(AudioMixerGroup group) { m_group = std::move(group); }

private:
    friend class AudioSystem;

    Playback* FindPlayback() const;

    AssetRef<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = false;
    bool m_isPaused = false;
    AudioMixerGroup m_group;

    COMPONENT(AudioSource, Component, m_clip, m_volume, m_pitch, m_loop, m_playOnEnable);
};
