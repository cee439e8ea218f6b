#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/behaviour/BaseBehaviour.h"
#include "engine/audio/AudioSource.h"

namespace VXCore {

/// Plays into one group of the mixer: one clip at a time, and any number of one-shots over it.
class AudioChannel : public BaseBehaviour {
public:
    void Init(AudioMixerGroup mixerGroup);

    /// `delay` is in samples at 44,100 Hz. Without `force`, a clip that is playing is left alone.
    /// The callback is called one clip length of game time later, unless another `Play` has taken
    /// the channel by then.
    void Play(const AudioClipReference& clip, uint64_t delay = 0, bool force = true,
        bool looping = false, Callback callback = {}, float pitch = 1);
    /// The pitch holds for all that the channel is playing.
    void PlayOneShot(const AudioClipReference& clip, float volume = 1, float pitch = 1);
    void Stop() { m_audioSource->Stop(); }
    void SetLooping(bool looping) { m_audioSource->SetLooping(looping); }

    /// For the next `Play`, and for fades back in.
    void SetVolume(float volume = 1) { m_baseVolume = volume; }
    float GetVolume() const { return m_baseVolume; }

    /// With a time, they fade out and in.
    void Pause(float time = 0);
    void Unpause(float time = 0);
    bool GetChannelPaused() const { return m_channelPaused; }

    Ref<AudioSource> GetAudioSource() const { return m_audioSource; }
    const AudioMixerGroup& GetAudioMixerGroup() const { return m_audioMixerGroup; }

private:
    Routine CallBackAfter(float seconds);
    Routine Lerp(float volume, float time);

    float m_baseVolume = 1;
    Ref<AudioSource> m_audioSource;
    Callback m_callback;
    AudioMixerGroup m_audioMixerGroup;
    bool m_channelPaused = false;
    RoutineHandle m_pauseFn;
    RoutineHandle m_callbackTimer;

    COMPONENT(AudioChannel, BaseBehaviour);
};

} // namespace VXCore
