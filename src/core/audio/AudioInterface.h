/*
 * Hands the project's audio assets to AudioManager, which reaches them through IDelegate and
 * nothing else. The references are only read here: the manager builds its channels from the mixer
 * and applies one of the four snapshots.
 */
#pragma once

#include "core/audio/AudioManager.h"

namespace VXCore {

/// The project's seam to the audio service: the mixer, its four states and the sounds.
class AudioInterface : public BaseBehaviour, public AudioManager::IDelegate {
public:
    AssetRef<AudioMixer> GetAudioMixer() const override { return m_audioMixer; }
    AssetRef<AudioMixerSnapshot> GetAllSnapshot() const override { return m_allSnapshot; }
    AssetRef<AudioMixerSnapshot> GetNoneSnapshot() const override { return m_noneSnapshot; }
    AssetRef<AudioMixerSnapshot> GetMusicSnapshot() const override { return m_musicSnapshot; }
    AssetRef<AudioMixerSnapshot> GetSFXSnapshot() const override { return m_sfxSnapshot; }
    AssetRef<AudioSoundList> GetAudioSoundList() const override { return m_audioSoundList; }

    // Throws on the first check that finds a reference unset, because the manager uses the mixer
    // and the snapshots without testing them.
    void CheckContent() const override
    {
        if (!m_audioMixer || !m_allSnapshot || !m_noneSnapshot || !m_musicSnapshot || !m_sfxSnapshot
            || !m_audioSoundList) {
            throw ContentError("the mixer, all four snapshots and the sound list must be set");
        }
    }

private:
    // The order of its groups sets the channel numbers: group 1 answers to CHANNEL_MUSIC.
    AssetRef<AudioMixer> m_audioMixer;
    AssetRef<AudioMixerSnapshot> m_allSnapshot;
    AssetRef<AudioMixerSnapshot> m_noneSnapshot;
    AssetRef<AudioMixerSnapshot> m_musicSnapshot;
    AssetRef<AudioMixerSnapshot> m_sfxSnapshot;
    AssetRef<AudioSoundList> m_audioSoundList;

    COMPONENT(AudioInterface, BaseBehaviour, m_audioMixer, m_allSnapshot, m_noneSnapshot,
        m_musicSnapshot, m_sfxSnapshot, m_audioSoundList);
};

} // namespace VXCore
