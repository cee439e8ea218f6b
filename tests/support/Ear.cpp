/*
 * Measures loudness by running the engine frame by frame and rendering each frame's share of sound
 * from a loopback device.
 */
#include "support/Ear.h"

#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

Ear::Ear() : m_device(Engine::System<AudioSystem>().UseLoopback()) { }

float Ear::Listen(float seconds)
{
    const int samplesInFrame = Maths::RoundToInt(AudioDevice::LOOPBACK_RATE * Engine::STEADY_STEP);
    double energy = 0;
    int count = 0;
    for (int left = Maths::RoundToInt(seconds / Engine::STEADY_STEP); left > 0; --left) {
        Step();
        for (const float sample : m_device.Render(samplesInFrame)) {
            energy += sample * sample;
            ++count;
        }
    }
    // `seconds` must round to at least one frame, or there are no samples to divide by.
    return static_cast<float>(std::sqrt(energy / count));
}
