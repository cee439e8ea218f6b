#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <vector>

class VorbisReader;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
};

/// One of the device's outputs, on loan for one sound, which ends with it.
class Voice {
public:
    struct Output;

    /// `stream` is none for a clip that is decoded whole.
    Voice(Output& output, std::unique_ptr<VorbisReader> stream);
    ~Voice();

    /// Once a frame, which also keeps a stream fed.
    void Update(const VoiceSettings& settings);
    /// The device runs a little behind the game's clock: this spares the sound's tail.
    void LetRingOut() { m_ringsOut = true; }

private:
    void Feed(bool loops);

    Output& m_output;
    std::unique_ptr<VorbisReader> m_stream;
    bool m_ringsOut = false;
};

/// The way out to OpenAL. A short clip is decoded when it is first heard and then kept; a long one
/// is streamed from its file, a second ahead. It must outlive its voices. Main thread only.
class AudioDevice {
public:
    static constexpr int LOOPBACK_RATE = 44'100;

    /// None, and no complaint, when the machine has no sound card.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// None when every output is busy.
    std::unique_ptr<Voice> Start(const AudioClip& clip, float time, const VoiceSettings& settings);

    /// Of a loopback device: mixes the next stretch, as pairs of left and right.
    std::vector<float> Render(int frameCount);

private:
    static std::unique_ptr<AudioDevice> Open(void* device, const int* attributes);
    AudioDevice(void* device, void* context);

    unsigned GetWholeBuffer(const AudioClip& clip);

    void* m_device;
    void* m_context;
    std::vector<Voice::Output> m_outputs;
    std::map<std::string, unsigned> m_wholeBuffers;
};
