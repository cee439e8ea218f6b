/*
 * Turns button calls, clip events and raw presses into one-shot sounds. The shared clips come from
 * the audio manager's sound list, while PlayOneShotAudio plays clips of its own.
 */
#include "presentation/sound/SoundComponents.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

using VXCore::Zuvadiri;

namespace {

const VXCore::AudioSoundList& Sounds()
{
    return Zuvadiri::Audio()->AudioSoundList();
}

bool AreEffectsOn()
{
    // Tests the manager first, so that without one the effects count as off.
    return Zuvadiri::Audio() && Zuvadiri::Audio()->SFXEnabled();
}

} // namespace

void MainAudioScript::PlayPositiveButtonSound()
{
    Vexmoor::PlayOneShotSFX(Sounds().positiveButton);
}

void MainAudioScript::PlayNegativeButtonSound()
{
    Vexmoor::PlayOneShotSFX(Sounds().negativeButton);
}

void MainAudioScript::PlayHapticSound()
{
    // Reads the setting as it stands, so a button must change the setting before it calls this.
    Vexmoor::PlayOneShotSFX(
        Zuvadiri::Haptics()->GetEnabled() ? Sounds().hapticOnSound : Sounds().hapticOffSound);
}

void MainAudioScript::PlaySfxToggle()
{
    // Only switching effects on is confirmed by a sound, and it shares the clip of the haptic
    // switch.
    if (AreEffectsOn()) {
        Vexmoor::PlayOneShotSFX(Sounds().hapticOnSound);
    }
}

void MainAudioScript::AnimEvent_PlayLeftFs()
{
    Vexmoor::PlayOneShotSFX(Sounds().leftFootstep, 1, ProjectAudioChannels::CHANNEL_EVENT);
}

void MainAudioScript::AnimEvent_PlayRightFs()
{
    Vexmoor::PlayOneShotSFX(Sounds().rightFootstep, 1, ProjectAudioChannels::CHANNEL_EVENT);
}

void PlayOneShotAudio::Play()
{
    Vexmoor::PlayOneShotSFX(m_audio);
}

void PlayOneShotAudio::PlayRandom()
{
    Vexmoor::PlayRandomOneShotSFX(m_audioArray);
}

void AudioAutoButton::LateUpdate()
{
    // The order matters: Sounds() goes through the audio manager unchecked, and AreEffectsOn() has
    // ruled out a missing one by then.
    if (!Input::WasPressedThisFrame() || !AreEffectsOn() || !Sounds().AutoButton) {
        return;
    }
    const Ref<SceneObject> pressed = EventSystem::Get().GetSelected();
    if (pressed && pressed->GetComponent<Selectable>()
        && !pressed->HasTag(DONT_TRIGGER_AUTO_SOUND_TAG)) {
        Vexmoor::PlayOneShotSFX(Sounds().AutoButton);
    }
}
