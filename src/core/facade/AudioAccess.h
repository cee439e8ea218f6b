/*
 * Offers the audio calls of the facade with defaults, so that a clip alone is enough to ask for
 * playback. The play methods pick a channel by default, while the calls that stop a channel, set
 * its volume or read from it must be given its number.
 */
#pragma once

#include "core/audio/AudioManager.h"
#include "core/facade/Zuvadiri.h"

namespace VXCore {

/// The area of music and sound effects. With no manager behind it nothing plays, both switches read
/// as off and the sound list is empty.
class AudioAccess : public Tracked {
public:
    explicit AudioAccess(Ref<AudioManager> audioManager = {}) : m_audioManager(audioManager) { }

    // The channel comes near the end, so choosing one means giving the delay, flags and callback
    // too.
    void PlaySFX(const AudioClipReference& clip, uint64_t delay = 0, bool force = true,
        bool looping = false, Callback callback = {}, int channel = AudioManager::CHANNEL_SFX,
        float pitch = 1);
    void PlayMusic(const AudioClipReference& clip, uint64_t delay = 0, bool force = true,
        bool looping = false, Callback callback = {}, int channel = AudioManager::CHANNEL_MUSIC,
        float pitch = 1);
    void PlayOneShotSFX(const AudioClipReference& clip, float volume = 1,
        int channel = AudioManager::CHANNEL_SFX, float pitch = 1);
    // Here the channel is the second argument and defaults to CHANNEL_MASTER, not to CHANNEL_SFX
    // as in PlaySFX. Changing a call from one to the other means reordering its arguments:
    // PlaySFX(clip, 2) asks for a delay of 2, this one for channel 2.
    void PlaySFXFromLastPlaybackTime(const AudioClipReference& clip,
        int channel = AudioManager::CHANNEL_MASTER, uint64_t delay = 0, bool force = true,
        bool looping = false, Callback callback = {}, float pitch = 1);
    void Stop(int channel);

    void SetChannelVolume(int channel, float volume) { SetChannelVolumeInTime(channel, volume, 0); }
    void SetChannelVolumeInTime(int channel, float volume, float time);
    Ref<AudioChannel> GetChannel(int channel) const;
    float GetPlaybackTime(int channel) const;
    float GetTrackLength(const AudioClipReference& clip) const;

    const VXCore::AudioSoundList& AudioSoundList() const;
    bool SFXEnabled() const { return m_audioManager && m_audioManager->SFXEnabled(); }
    void SetSFXEnabled(bool enabled);
    bool MusicEnabled() const { return m_audioManager && m_audioManager->MusicEnabled(); }
    void SetMusicEnabled(bool enabled);

private:
    Ref<AudioManager> m_audioManager;
};

} // namespace VXCore
