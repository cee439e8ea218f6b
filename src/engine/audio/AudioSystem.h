#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"

/// One clip on its way from beginning to end.
struct Playback {
    /// None for a detached one.
    Ref<AudioSource> source;
    AssetRef<AudioClip> clip;
    bool isOneShot = true;
    float volume = 1;
    /// In seconds.
    double delay = 0;
    double position = 0;
    /// The time of the frame in which it was asked for had passed before it began.
    bool isNew = true;
    /// Set while the device is sounding it.
    std::unique_ptr<Voice> voice;

    bool IsOwnClipOf(const AudioSource* owner) const { return source == owner && !isOneShot; }
};

/// Moves every playback along by the engine's real time, and has the sound device, if there is one,
/// follow. What cannot be heard gets no voice, so muted music costs nothing.
class AudioSystem : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override;

    std::vector<Playback>& GetPlaybacks() { return m_playbacks; }

    /// Sends the mix to a device from which it can be read back. Call it before anything plays.
    AudioDevice& UseLoopback();

private:
    /// Answers false once the playback is over.
    bool Advance(Playback& playback, double seconds);
    void Sound(Playback& playback, const VoiceSettings& settings);
    AudioDevice* GetDevice();

    bool m_hasSoughtDevice = false;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Playback> m_playbacks;
    double m_lastTime = Time::PreciseReal();
};
