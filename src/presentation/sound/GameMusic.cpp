/*
 * Asks for the main tune on Start, then follows the start screen event, which it listens to from
 * Awake until OnDestroy. Both ways go through PlayTune(), which leaves a matching tune alone.
 */
#include "presentation/sound/GameMusic.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/audio/AudioSource.h"
#include "world/events/GameplayEvents.h"

using VXCore::AudioManager;
using VXCore::Zuvadiri;

void GameMusic::Awake()
{
    GameplayEvents::OnStartScreen.Subscribe(this, &GameMusic::OnStartScreen);
}

void GameMusic::Start()
{
    PlayTune(Zuvadiri::Audio()->AudioSoundList().MusicMain);
}

void GameMusic::OnDestroy()
{
    GameplayEvents::OnStartScreen.Unsubscribe(this, &GameMusic::OnStartScreen);
}

void GameMusic::OnStartScreen(bool isShown)
{
    const VXCore::AudioSoundList& sounds = Zuvadiri::Audio()->AudioSoundList();
    PlayTune(isShown ? sounds.MusicMenu : sounds.MusicMain);
}

void GameMusic::PlayTune(const VXCore::AudioClipReference& tune)
{
    const Ref<VXCore::AudioChannel> channel = Vexmoor::GetChannel(AudioManager::CHANNEL_MUSIC);
    const Ref<AudioSource> source = channel ? channel->GetAudioSource() : nullptr;
    // The clip alone is not enough: a channel that holds this tune but has stopped must start it
    // again. Without a channel or source, the request also goes ahead.
    if (source && source->IsPlaying() && source->GetClip() == tune.audioClip) {
        return;
    }
    Vexmoor::PlayMusic(tune, 0, true, true);
}
