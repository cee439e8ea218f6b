/*
 * Ages the playbacks once per audio phase and keeps their voices in step. OnPhase hands the real
 * time gone by to Advance, which spends it on the delay and then on the position, and Sound
 * starts, updates or drops the voice to match. The position is counted here and not read from the
 * voice, so a playback that is muted or has no device still ends on time.
 */
#include "engine/audio/AudioSystem.h"

namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 8;

VoiceSettings SettingsOf(const Playback& playback)
{
    const AudioSource* source = playback.source.Get();
    if (!source) {
        return { .gain = playback.volume };
    }
    return {
        .gain = playback.volume * source->GetVolume() * source->GetGroup().GetGain(),
        .pitch = Maths::Clamp(source->GetPitch(), LOWEST_PITCH, HIGHEST_PITCH),
        .loops = source->IsLooping() && !playback.isOneShot,
    };
}

} // namespace

void AudioSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::AUDIO) {
        return;
    }
    const double seconds = Time::PreciseReal() - m_lastTime;
    m_lastTime = Time::PreciseReal();
    for (Playback& playback : m_playbacks) {
        // A null clip marks a playback as over. Erasing waits until the loop is done, since it
        // would move the elements being walked.
        if (!Advance(playback, std::exchange(playback.isNew, false) ? 0 : seconds)) {
            playback.clip = nullptr;
        }
    }
    std::erase_if(m_playbacks, [](const Playback& playback) { return !playback.clip; });
}

AudioDevice& AudioSystem::UseLoopback()
{
    // Keeps GetDevice from opening the sound card in place of the loopback.
    m_hasSoughtDevice = true;
    m_device = AudioDevice::OpenLoopback();
    if (!m_device) {
        throw std::runtime_error("the sound library has no loopback device");
    }
    return *m_device;
}

bool AudioSystem::Advance(Playback& playback, double seconds)
{
    if (playback.source && playback.source->m_isPaused) {
        // Position and delay stay as they are, so that Sound can start a new voice from the same
        // place after the pause.
        playback.voice.reset();
        return true;
    }
    // With a delay of 0.01 and a frame of 0.016, `waited` is 0.01, the delay drops to 0 and the
    // clip sounds in this frame from position 0.
    const double waited = std::min(playback.delay, seconds);
    playback.delay -= waited;
    if (playback.delay > 0) {
        return true;
    }

    const VoiceSettings settings = SettingsOf(playback);
    const double length = playback.clip->GetLength();
    // A delay that ends within a frame starts the clip late, so that its attack is not cut off.
    playback.position += waited > 0 ? 0 : seconds * settings.pitch;
    if (playback.position >= length) {
        // An empty clip ends even when it loops, because fmod by 0 would make the position NaN.
        if (!settings.loops || length == 0) {
            if (playback.voice) {
                playback.voice->LetRingOut();
            }
            return false;
        }
        playback.position = std::fmod(playback.position, length);
    }
    Sound(playback, settings);
    return true;
}

void AudioSystem::Sound(Playback& playback, const VoiceSettings& settings)
{
    if (settings.gain <= 0) {
        playback.voice.reset();
    } else if (playback.voice) {
        playback.voice->Update(settings);
    } else if (AudioDevice* device = GetDevice()) {
        playback.voice =
            device->Start(*playback.clip, static_cast<float>(playback.position), settings);
    }
}

AudioDevice* AudioSystem::GetDevice()
{
    // The exchange comes first, so the sound card is tried at most once, even if opening it fails.
    if (!std::exchange(m_hasSoughtDevice, true) && !Engine::Get().GetOptions().isHeadless) {
        m_device = AudioDevice::OpenSoundCard();
    }
    return m_device.get();
}
