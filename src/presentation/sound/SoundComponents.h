#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/behaviour/BaseBehaviour.h"

/// The common sounds, for buttons and clip events to call.
class MainAudioScript : public BaseBehaviour {
public:
    void PlayPositiveButtonSound();
    void PlayNegativeButtonSound();
    /// Says whether vibration is now on or off.
    void PlayHapticSound();
    void PlaySfxToggle();
    void AnimEvent_PlayLeftFs();
    void AnimEvent_PlayRightFs();

    COMPONENT(MainAudioScript, BaseBehaviour);
    METHODS(PlayPositiveButtonSound, PlayNegativeButtonSound, PlayHapticSound, PlaySfxToggle,
        AnimEvent_PlayLeftFs, AnimEvent_PlayRightFs);
};

/// Sounds of its own, for buttons and clip events to call.
class PlayOneShotAudio : public BaseBehaviour {
public:
    void Play();
    void PlayRandom();

private:
    VXCore::AudioClipReference m_audio;
    std::vector<VXCore::AudioClipReference> m_audioArray;

    COMPONENT(PlayOneShotAudio, BaseBehaviour, m_audio, m_audioArray);
    METHODS(Play, PlayRandom);
};

/// Clicks at the press of any control in the game. One opts out by its object's tag.
class AudioAutoButton : public BaseBehaviour {
public:
    static constexpr std::string_view DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

    void LateUpdate() override;

    COMPONENT(AudioAutoButton, BaseBehaviour);
};
