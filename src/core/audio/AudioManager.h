#pragma once

#include "core/audio/AudioChannel.h"

namespace VXCore {

/// The audio service. It has one channel for each group of the project's mixer, keeps the player's
/// music and sound switches, turns them and the remote settings into a snapshot of the mixer, and
/// mutes everything under a full-screen ad.
class AudioManager : public Tracked {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;
    static constexpr int CHANNEL_PROJECT_1 = 3;
    static constexpr int CHANNEL_PROJECT_2 = 4;
    static constexpr int CHANNEL_PROJECT_3 = 5;
    static constexpr int CHANNEL_PROJECT_4 = 6;
    static constexpr int CHANNEL_PROJECT_5 = 7;
    static constexpr int CHANNEL_PROJECT_6 = 8;
    static constexpr int CHANNEL_PROJECT_7 = 9;
    static constexpr int CHANNEL_PROJECT_8 = 10;
    static constexpr int CHANNEL_PROJECT_9 = 11;

    /// The project's side.
    class IDelegate {
    public:
        virtual AssetRef<AudioMixer> GetAudioMixer() const = 0;
        virtual AssetRef<AudioMixerSnapshot> GetAllSnapshot() const = 0;
        virtual AssetRef<AudioMixerSnapshot> GetNoneSnapshot() const = 0;
        virtual AssetRef<AudioMixerSnapshot> GetMusicSnapshot() const = 0;
        virtual AssetRef<AudioMixerSnapshot> GetSFXSnapshot() const = 0;
        virtual AssetRef<VXCore::AudioSoundList> GetAudioSoundList() const = 0;

    protected:
        ~IDelegate() = default;
    };

    /// With no delegate there are no channels and no sounds in the list.
    void Initialise(Ref<IDelegate> del);

    // Each reads as the player's switch and the remote setting together, and writes the switch.
    bool MusicEnabled() const { return m_musicEnabled && IsMusicGameSettingEnabled(); }
    void SetMusicEnabled(bool enabled);
    bool SFXEnabled() const { return m_sfxEnabled && IsSfxGameSettingEnabled(); }
    void SetSFXEnabled(bool enabled);

    const VXCore::AudioSoundList& AudioSoundList() const;

    // For a number that is no channel's, these two fall back on `PlayClipAtPoint`.
    void Play(const AudioClipReference& clipRef, int channel = CHANNEL_MASTER, uint64_t delay = 0,
        bool force = true, bool looping = false, Callback callback = {}, float pitch = 1);
    void PlayOneShot(const AudioClipReference& clip, int channel = CHANNEL_ONESHOT,
        float volume = 1, float pitch = 1);
    /// Once, past the mixer. Sound has no place in space, so the position is not heard.
    static void PlayClipAtPoint(const AudioClipReference& clip, Vec3 position = {});
    /// Starts the clip as far in as the channel's present one is.
    void PlaySFXFromLastPlaybackTime(const AudioClipReference& clipRef,
        int channel = CHANNEL_MASTER, uint64_t delay = 0, bool force = true, bool looping = false,
        Callback callback = {}, float pitch = 1);
    void Stop(int channel = CHANNEL_MASTER);

    /// None for a number that is no channel's. The rest of this group needs a valid one.
    Ref<AudioChannel> GetChannel(int channel) const;
    Ref<AudioSource> GetAudioSourceForChannel(int channel) const;
    void SetLooping(int channel, bool looping) { GetChannel(channel)->SetLooping(looping); }
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void PauseChannel(int channel, float time = 0) { GetChannel(channel)->Pause(time); }
    void UnpauseChannel(int channel, float time = 0) { GetChannel(channel)->Unpause(time); }
    float GetPlaybackTime(int channel) const;

    /// 0 for a reference without a clip.
    static float GetTrackLength(const AudioClipReference& clip);

    void MuteForAds();
    /// Applies the snapshot that the switches ask for.
    void UpdateChannels();

private:
    static bool IsMusicGameSettingEnabled();
    static bool IsSfxGameSettingEnabled();
    static Routine SetVolumeInTime(Ref<AudioSource> source, float volume, float time);

    void PopulateChannels();
    void OnSwitched(const std::string& name, bool enabled);
    void SaveAudioSettings() const;

    Ref<IDelegate> m_delegate;
    std::vector<Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

} // namespace VXCore
