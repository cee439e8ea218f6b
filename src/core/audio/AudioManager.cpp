/*
 * Plays clips on channels built from the delegate's mixer and chooses which snapshot the mixer
 * runs. Initialise must come first, as it stores the delegate, fills the channels and loads the
 * saved switches. After that a changed switch, a finished or failed ad and the end of the splash
 * screen all lead to UpdateChannels, which works the snapshot out afresh from the switches and the
 * remote settings.
 */
#include "core/audio/AudioManager.h"

#include "ads/events/AdEvents.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/events/CoreEvents.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "settings/adapters/GameSettings.h"

#include <fmt/core.h>

namespace VXCore {
namespace {

// The switches are saved and read back under these keys, so a renamed key would lose the choice a
// player has already saved.
constexpr std::string_view MUSIC_ENABLED = "MUSIC_ENABLED";
constexpr std::string_view SFX_ENABLED = "SFX_ENABLED";

VXGameSettings::Audio RemoteAudioSettings()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    // Without access or settings, a default-built Audio answers. Nothing is kept between calls, so
    // a changed remote setting reaches the mixer at the next UpdateChannels.
    return settings ? settings->audio : VXGameSettings::Audio();
}

} // namespace

void AudioManager::Initialise(Ref<IDelegate> del)
{
    m_delegate = del;
    // Subscribed even without a delegate, which is why both handlers test for one themselves.
    VXAds::AdEvents::AdStartedShow.Subscribe(this, &AudioManager::MuteForAds);
    VXAds::AdEvents::AdShown.Subscribe(this, [this](const std::string&) { UpdateChannels(); });
    // A failed ad has to lift the mute too, or the game would stay silent after it.
    VXAds::AdEvents::AdFailedShow.Subscribe(this, &AudioManager::UpdateChannels);
    CoreEvents::OnSplashScreenCompleted.Subscribe(this, [this](bool) {
        CoreEvents::OnSplashScreenCompleted.UnsubscribeAll(this);
        UpdateChannels();
    });
    if (!m_delegate) {
        return;
    }
    PopulateChannels();
    // Not through the setters: the first would save over the switch that is not read yet.
    m_musicEnabled = Zuvadiri::Core()->GetBool(MUSIC_ENABLED, true);
    m_sfxEnabled = Zuvadiri::Core()->GetBool(SFX_ENABLED, true);
    UpdateChannels();
}

void AudioManager::SetMusicEnabled(bool enabled)
{
    // Stored before OnSwitched, which reads the field both to choose the snapshot and to save it.
    m_musicEnabled = enabled;
    OnSwitched("Audio Music", enabled);
}

void AudioManager::SetSFXEnabled(bool enabled)
{
    m_sfxEnabled = enabled;
    OnSwitched("Audio SFX", enabled);
}

const AudioSoundList& AudioManager::AudioSoundList() const
{
    return m_delegate ? *m_delegate->GetAudioSoundList() : VXCore::AudioSoundList::Silent();
}

void AudioManager::Play(const AudioClipReference& clipRef, int channel, uint64_t delay, bool force,
    bool looping, Callback callback, float pitch)
{
    // The fallback takes the clip alone; delay, looping, callback and pitch count only on a real
    // channel.
    if (const Ref<AudioChannel> player = GetChannel(channel)) {
        player->Play(clipRef, delay, force, looping, std::move(callback), pitch);
    } else {
        PlayClipAtPoint(clipRef);
    }
}

void AudioManager::PlayOneShot(
    const AudioClipReference& clip, int channel, float volume, float pitch)
{
    if (const Ref<AudioChannel> player = GetChannel(channel)) {
        player->PlayOneShot(clip, volume, pitch);
    } else {
        PlayClipAtPoint(clip);
    }
}

void AudioManager::PlayClipAtPoint(const AudioClipReference& clip, Vec3 /*position*/)
{
    AudioSource::PlayDetached(clip.audioClip);
}

void AudioManager::PlaySFXFromLastPlaybackTime(const AudioClipReference& clipRef, int channel,
    uint64_t delay, bool force, bool looping, Callback callback, float pitch)
{
    // Read before Play gives the channel its new clip, since afterwards the time could already be
    // the new clip's. A channel at 2.5 has the new clip set to 2.5. The channel must exist.
    const float time = GetPlaybackTime(channel);
    Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    GetAudioSourceForChannel(channel)->SetTime(time);
}

void AudioManager::Stop(int channel)
{
    if (const Ref<AudioChannel> player = GetChannel(channel)) {
        player->Stop();
    } else {
        Debugger::Warning("Channel index out of range, no channel will stop", SharedSystems::AUDIO);
    }
}

Ref<AudioChannel> AudioManager::GetChannel(int channel) const
{
    // A channel's number is its index. With three groups 0 to 2 are valid, while 3 and
    // CHANNEL_ONESHOT, which is -1, give null.
    return channel >= 0 && channel < std::ssize(m_channels) ? m_channels[channel] : nullptr;
}

Ref<AudioSource> AudioManager::GetAudioSourceForChannel(int channel) const
{
    return GetChannel(channel)->GetAudioSource();
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time)
{
    const Ref<AudioSource> source = GetAudioSourceForChannel(channel);
    // Zero or less takes effect within the call and needs no routine.
    if (time <= 0) {
        source->SetVolume(volume);
    } else {
        CoroutineHelper::Run(SetVolumeInTime(source, volume, time));
    }
}

float AudioManager::GetPlaybackTime(int channel) const
{
    return GetAudioSourceForChannel(channel)->GetTime();
}

float AudioManager::GetTrackLength(const AudioClipReference& clip)
{
    return clip ? clip.audioClip->GetLength() : 0;
}

void AudioManager::MuteForAds()
{
    // The switches stay untouched, so UpdateChannels can bring back what was audible before.
    if (m_delegate) {
        m_delegate->GetNoneSnapshot()->Apply();
    }
}

void AudioManager::UpdateChannels()
{
    if (!m_delegate) {
        return;
    }
    // With both switches on but music off in the remote settings, MusicEnabled is false and the
    // SFX snapshot is applied.
    if (MusicEnabled()) {
        (SFXEnabled() ? m_delegate->GetAllSnapshot() : m_delegate->GetMusicSnapshot())->Apply();
    } else {
        (SFXEnabled() ? m_delegate->GetSFXSnapshot() : m_delegate->GetNoneSnapshot())->Apply();
    }
}

bool AudioManager::IsMusicGameSettingEnabled()
{
    return RemoteAudioSettings().enableMusic;
}

bool AudioManager::IsSfxGameSettingEnabled()
{
    return RemoteAudioSettings().enableSFX;
}

Routine AudioManager::SetVolumeInTime(Ref<AudioSource> source, float volume, float time)
{
    const float start = source->GetVolume();
    // Going from 0 to 1 in a time of 1 with frames of 0.25 sets 0.25, 0.5 and 0.75, then leaves
    // the loop. The line after it sets the exact target, which the steps themselves never reach.
    for (float timer = Time::Delta(); timer < time; timer += Time::Delta()) {
        source->SetVolume(Maths::Lerp(start, volume, timer / time));
        co_await NextFrame();
    }
    source->SetVolume(volume);
}

void AudioManager::PopulateChannels()
{
    // Needs a delegate, which Initialise has tested by then.
    const AssetRef<AudioMixer> mixer = m_delegate->GetAudioMixer();
    m_channels.clear();
    for (int i = 0; i < mixer->GetGroupCount(); ++i) {
        const Ref<SceneObject> object =
            SceneObject::Create(fmt::format("{} Channel ({})", mixer->GetGroupName(i), i));
        object->SurviveSceneLoads();
        // Added in group order, with none left out, so that index, group and channel number stay
        // the same.
        m_channels.push_back(object->AddComponent<AudioChannel>());
        m_channels.back()->Init({ mixer, i });
    }
}

void AudioManager::OnSwitched(const std::string& name, bool enabled)
{
    UpdateChannels();
    SaveAudioSettings();
    using Interaction = VXAnalytics::PlayerInteractionSchema;
    // Reports the player's switch and not the audible result: turning music on is sent as enabled
    // even while the remote setting keeps it off.
    Zuvadiri::Analytics()->AddEvent(
        Interaction(name, Interaction::InteractionAction::TOGGLED, enabled));
}

void AudioManager::SaveAudioSettings() const
{
    Zuvadiri::Core()->SetBool(MUSIC_ENABLED, m_musicEnabled);
    Zuvadiri::Core()->SetBool(SFX_ENABLED, m_sfxEnabled);
}

} // namespace VXCore
