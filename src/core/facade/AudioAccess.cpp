/*
 * Forwards playback, volume and on/off calls to the audio manager, putting the arguments in the
 * order the manager takes them. Without a manager, commands are dropped along with their
 * callbacks, and reads of a channel give null or 0. Music and sound effects share one path here
 * and differ in their default channel.
 */
#include "core/facade/AudioAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseAudioZuvadiri(Ref<AudioManager> audioManager)
{
    Fill(Instance().m_audioAccess, audioManager);
}

void AudioAccess::PlaySFX(const AudioClipReference& clip, uint64_t delay, bool force, bool looping,
    Callback callback, int channel, float pitch)
{
    if (m_audioManager) {
        // The channel moves from sixth place to second here. Numbers and flags convert to one
        // another without an error, so a swapped pair would still compile.
        m_audioManager->Play(clip, channel, delay, force, looping, std::move(callback), pitch);
    }
}

void AudioAccess::PlayMusic(const AudioClipReference& clip, uint64_t delay, bool force,
    bool looping, Callback callback, int channel, float pitch)
{
    PlaySFX(clip, delay, force, looping, std::move(callback), channel, pitch);
}

void AudioAccess::PlayOneShotSFX(
    const AudioClipReference& clip, float volume, int channel, float pitch)
{
    if (m_audioManager) {
        // Volume comes before channel in this method but after it in the manager's.
        m_audioManager->PlayOneShot(clip, channel, volume, pitch);
    }
}

void AudioAccess::PlaySFXFromLastPlaybackTime(const AudioClipReference& clip, int channel,
    uint64_t delay, bool force, bool looping, Callback callback, float pitch)
{
    if (m_audioManager) {
        m_audioManager->PlaySFXFromLastPlaybackTime(
            clip, channel, delay, force, looping, std::move(callback), pitch);
    }
}

void AudioAccess::Stop(int channel)
{
    if (m_audioManager) {
        m_audioManager->Stop(channel);
    }
}

void AudioAccess::SetChannelVolumeInTime(int channel, float volume, float time)
{
    if (m_audioManager) {
        m_audioManager->SetChannelVolumeInTime(channel, volume, time);
    }
}

Ref<AudioChannel> AudioAccess::GetChannel(int channel) const
{
    return m_audioManager ? m_audioManager->GetChannel(channel) : nullptr;
}

float AudioAccess::GetPlaybackTime(int channel) const
{
    return m_audioManager ? m_audioManager->GetPlaybackTime(channel) : 0;
}

float AudioAccess::GetTrackLength(const AudioClipReference& clip) const
{
    // A static call, so it works without a manager too.
    return AudioManager::GetTrackLength(clip);
}

const AudioSoundList& AudioAccess::AudioSoundList() const
{
    // The type needs its namespace here because inside the class the plain name means this method.
    return m_audioManager ? m_audioManager->AudioSoundList() : VXCore::AudioSoundList::Silent();
}

void AudioAccess::SetSFXEnabled(bool enabled)
{
    if (m_audioManager) {
        m_audioManager->SetSFXEnabled(enabled);
    }
}

void AudioAccess::SetMusicEnabled(bool enabled)
{
    if (m_audioManager) {
        m_audioManager->SetMusicEnabled(enabled);
    }
}

} // namespace VXCore
