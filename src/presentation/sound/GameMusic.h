#pragma once

#include "core/audio/AudioSoundList.h"
#include "core/behaviour/BaseBehaviour.h"

/// Keeps music going for the whole run on the music channel: the menu's tune while a level's start
/// screen is up, the main tune everywhere else. The player's music switch decides whether it is
/// heard, and a full-screen ad silences it like every other sound.
class GameMusic : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartScreen(bool isShown);
    /// Goes on with the tune when it is the one playing already.
    static void PlayTune(const VXCore::AudioClipReference& tune);

    COMPONENT(GameMusic, BaseBehaviour);
};
