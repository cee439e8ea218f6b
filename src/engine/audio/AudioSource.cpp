/*
 * Turns the calls on a source into entries of the playback list that AudioSystem owns. Starting
 * adds an entry, stopping erases it, and the queries search the list, so a source itself holds
 * only its settings and its pause flag.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace {

std::vector<Playback>& Playbacks()
{
    return Engine::System<AudioSystem>().GetPlaybacks();
}

} // namespace

void AudioSource::PlayDetached(AssetRef<AudioClip> clip, float volume)
{
    if (clip) {
        Playbacks().push_back({ .clip = std::move(clip), .volume = volume });
    }
}

void AudioSource::OnEnable()
{
    if (m_playOnEnable) {
        Play();
    }
}

void AudioSource::Play(uint64_t delaySamples)
{
    if (!m_clip || !IsActiveAndEnabled()) {
        return;
    }
    // Restarting replaces the own clip's entry, so FindPlayback has one at most to find; the delay
    // becomes seconds, 22,050 samples giving 0.5.
    std::erase_if(Playbacks(), [this](const Playback& p) { return p.IsOwnClipOf(this); });
    m_isPaused = false;
    Playbacks().push_back({ .source = this,
        .clip = m_clip,
        .isOneShot = false,
        .delay = static_cast<double>(delaySamples) / DELAY_SAMPLE_RATE });
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> clip, float volumeScale)
{
    // One-shots would pile up behind a pause and then all sound together.
    if (clip && IsActiveAndEnabled() && !m_isPaused) {
        Playbacks().push_back({ .source = this, .clip = std::move(clip), .volume = volumeScale });
    }
}

void AudioSource::Stop()
{
    std::erase_if(Playbacks(), [this](const Playback& p) { return p.source == this; });
    // Without this, one-shots would still be refused after a pause that was ended by stopping.
    m_isPaused = false;
}

bool AudioSource::IsPlaying() const
{
    return !m_isPaused && FindPlayback();
}

int AudioSource::GetOneShotCount() const
{
    return static_cast<int>(std::ranges::count_if(
        Playbacks(), [this](const Playback& p) { return p.source == this && p.isOneShot; }));
}

float AudioSource::GetTime() const
{
    const Playback* playback = FindPlayback();
    return playback ? static_cast<float>(playback->position) : 0;
}

void AudioSource::SetTime(float seconds)
{
    if (Playback* playback = FindPlayback()) {
        playback->position = seconds > 0 ? seconds : 0;
        // The current voice is still sounding from the old position, so it is let go.
        playback->voice.reset();
    }
}

// The pointer leads into a shared vector: use it at once, as adding or erasing a playback can
// invalidate it.
Playback* AudioSource::FindPlayback() const
{
    const auto found = std::ranges::find_if(
        Playbacks(), [this](const Playback& p) { return p.IsOwnClipOf(this); });
    return found == Playbacks().end() ? nullptr : &*found;
}
