#pragma once

#include "core/audio/AudioManager.h"

/// The game's own channels. The player's sound-effects switch holds for all of them.
struct ProjectAudioChannels {
    static constexpr int CHANNEL_ACTION = VXCore::AudioManager::CHANNEL_PROJECT_1;
    static constexpr int CHANNEL_EVENT = VXCore::AudioManager::CHANNEL_PROJECT_2;
    static constexpr int CHANNEL_UI = VXCore::AudioManager::CHANNEL_PROJECT_3;
    static constexpr int SPECIAL_FX = VXCore::AudioManager::CHANNEL_PROJECT_4;
    static constexpr int AMBIENT = VXCore::AudioManager::CHANNEL_PROJECT_5;
};
