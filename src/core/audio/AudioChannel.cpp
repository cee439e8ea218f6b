/*
 * Wraps one audio source, with a routine that times the callback and another that fades the
 * volume. Init creates the source and must come before the methods that play, pause or stop.
 */
#include "core/audio/AudioChannel.h"

namespace VXCore {

void AudioChannel::Init(AudioMixerGroup mixerGroup)
{
    m_audioMixerGroup = std::move(mixerGroup);
    m_audioSource = GetObject()->AddComponent<AudioSource>();
    m_audioSource->SetGroup(m_audioMixerGroup);
}

void AudioChannel::Play(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
    Callback callback, float pitch)
{
    // A refused play changes nothing: the new callback is dropped, and the clip under way keeps
    // its own.
    if (!clip || (!force && m_audioSource->IsPlaying())) {
        return;
    }
    m_audioSource->SetClip(clip.audioClip);
    m_audioSource->SetPitch(pitch);
    m_callback = std::move(callback);
    // The product is taken once, here: a clip at 0.5 on a channel at 0.8 plays at 0.4, and a later
    // SetVolume does not reach it.
    m_audioSource->SetVolume(clip.volume * m_baseVolume);
    m_audioSource->SetLooping(looping);
    // The timer of a clip that was cut short would call the new callback early.
    StopRoutine(m_callbackTimer);
    m_callbackTimer = StartRoutine(CallBackAfter(clip.audioClip->GetLength()));
    m_audioSource->Play(delay);
}

void AudioChannel::PlayOneShot(const AudioClipReference& clip, float volume, float pitch)
{
    if (clip) {
        m_audioSource->PlayOneShot(clip.audioClip, clip.volume * volume);
        m_audioSource->SetPitch(pitch);
    }
}

void AudioChannel::Pause(float time)
{
    m_channelPaused = true;
    if (Maths::Approximately(time, 0) || time < 0) {
        m_audioSource->Pause();
    } else {
        // Two fades at once would pull the volume towards different targets.
        StopRoutine(m_pauseFn);
        m_pauseFn = StartRoutine(Lerp(0, time));
    }
}

void AudioChannel::Unpause(float time)
{
    m_channelPaused = false;
    if (Maths::Approximately(time, 0) || time < 0) {
        m_audioSource->Unpause();
    } else {
        StopRoutine(m_pauseFn);
        m_pauseFn = StartRoutine(Lerp(Maths::Clamp01(m_baseVolume), time));
    }
}

Routine AudioChannel::CallBackAfter(float seconds)
{
    co_await Seconds(seconds);
    // A copy, since the callback may well play the next clip.
    CallIfSet(Callback(m_callback));
}

Routine AudioChannel::Lerp(float volume, float time)
{
    // The rate makes the fade last the given time from whatever volume it starts at: 0.8 down to 0
    // in 2 seconds is 0.4 a second.
    const float rate = std::abs(volume - m_audioSource->GetVolume()) / time;
    // A fade in needs the source running from its first step, while a fade out pauses it only once
    // silent.
    if (volume > 0) {
        m_audioSource->Unpause();
    }
    while (!Maths::Approximately(m_audioSource->GetVolume(), volume)) {
        m_audioSource->SetVolume(
            Maths::MoveTowards(m_audioSource->GetVolume(), volume, rate * Time::Delta()));
        co_await NextFrame();
    }
    m_audioSource->SetVolume(volume);
    if (volume <= 0) {
        m_audioSource->Pause();
    }
}

} // namespace VXCore
