#pragma once

class AudioDevice;

/// Hears what the current engine would send to the speakers. Make it before anything plays.
class Ear {
public:
    static constexpr float SILENCE = 0.0002f;

    Ear();

    /// Runs frames for that long, and answers the root mean square of their sound.
    float Listen(float seconds);

private:
    AudioDevice& m_device;
};
