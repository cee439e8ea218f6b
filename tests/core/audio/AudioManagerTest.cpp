/*
 * Runs the game's audio and judges it by sound level, by the callbacks of plays and by the gain of
 * the mixer groups. IsHeard() plays a clip from Sounds() on a channel and measures it through an
 * Ear, which makes a switch or an advert testable by its effect. Sounds() asks the live audio
 * area, so a test launches or starts the game before using it. Sounds, fades and callbacks move on
 * with stepped or listened time, and the seconds stepped before a check are part of what it
 * claims.
 */
#include "ads/events/AdEvents.h"
#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/audio/VorbisReader.h"
#include "support/Ear.h"
#include "support/GameTest.h"

using namespace VXCore;

namespace {

const AudioSoundList& Sounds()
{
    return Zuvadiri::Audio()->AudioSoundList();
}

bool IsHeard(Ear& ear, int channel)
{
    // The play is forced, so it takes the channel even when a tune is already running there.
    Vexmoor::PlaySFX(Sounds().levelComplete, 0, true, false, {}, channel);
    const bool isHeard = ear.Listen(0.3f) > Ear::SILENCE;
    Vexmoor::StopSFX(channel);
    // The level is dropped here: the extra 0.1 s runs the stopped sound out, so that its remains
    // don't count in the next call's measurement.
    ear.Listen(0.1f);
    return isHeard;
}

using AudioService = GameTest;

TEST_F(AudioService, EverySlotOfTheSoundListDecodesToSound)
{
    Launch();
    const FieldList slots = Assets::Load<AudioSoundList>("Configs/Audio/SoundList")->GetFields();
    // A slot added to or taken from the sound list has to change this count as well.
    EXPECT_EQ(slots.All().size(), 76);
    for (const Field& slot : slots.All()) {
        SCOPED_TRACE(slot.name);
        // A slot holds either a vector of references or a single one. As() gives null for the type
        // that doesn't fit, and a single reference is then wrapped in a vector of one.
        const auto* list = slot.As<std::vector<AudioClipReference>>();
        const auto clips = list ? *list : std::vector { *slot.As<AudioClipReference>() };
        ASSERT_FALSE(clips.empty());
        for (const AudioClipReference& clip : clips) {
            ASSERT_TRUE(clip);
            VorbisReader reader(clip.audioClip->GetFile());
            std::vector<int16_t> samples(reader.GetSampleCount());
            ASSERT_FALSE(samples.empty());
            EXPECT_EQ(reader.Read(samples), samples.size());
            // A peak above 500 rules out an empty-sounding clip, and the ceiling on the absolute
            // value leaves headroom below the 16-bit limit of 32767. std::abs works on int here,
            // so -32768 doesn't overflow.
            EXPECT_GT(std::ranges::max(samples), 500);
            EXPECT_LT(std::ranges::max(samples, {}, [](int16_t v) { return std::abs(v); }), 32'000)
                << "clips";
            // Either it starts and ends in silence, or, as a loop, runs from its end into its
            // start.
            const int first = samples.front();
            // Samples of the channels are interleaved, so this is the first channel of the last
            // frame, the same channel as samples.front(). With 10 samples in stereo it is index 8.
            const int last = samples[samples.size() - reader.GetChannelCount()];
            // A one-shot with first 10 and last -20 passes by its quiet ends. A loop with first
            // 5000 and last 5100 passes by its seam of 100. First 5000 with last 0 has a seam of
            // 5000 and fails as it starts.
            const int seam = std::abs(last - first);
            EXPECT_LT(std::min(std::abs(first), seam), 300) << "clicks as it starts";
            EXPECT_LT(std::min(std::abs(last), seam), 300) << "clicks as it ends";
        }
    }
}

TEST_F(AudioService, TheSwitchesAndAdsDecideWhatIsHeard)
{
    Launch();
    Ear ear;
    StartGame();
    for (const bool music : { true, false }) {
        for (const bool effects : { false, true }) {
            Zuvadiri::Audio()->SetMusicEnabled(music);
            Zuvadiri::Audio()->SetSFXEnabled(effects);
            // From here until the advert is over both channels are silent, whatever the switches
            // say.
            VXAds::AdEvents::AdStartedShow.Send();
            EXPECT_FALSE(IsHeard(ear, AudioManager::CHANNEL_MUSIC));
            EXPECT_FALSE(IsHeard(ear, AudioManager::CHANNEL_SFX));
            // Both ways for an advert to end are tried, shown and failed, and after either one the
            // switches count again.
            music ? VXAds::AdEvents::AdShown.Send("here") : VXAds::AdEvents::AdFailedShow.Send();
            EXPECT_EQ(IsHeard(ear, AudioManager::CHANNEL_MUSIC), music);
            EXPECT_EQ(IsHeard(ear, AudioManager::CHANNEL_SFX), effects);
            EXPECT_EQ(IsHeard(ear, ProjectAudioChannels::AMBIENT), effects);
        }
    }
    // The last round left effects on. This channel sounds, but the StopSFX() inside IsHeard()
    // finds no channel under its index, which gives the logged line.
    EXPECT_TRUE(IsHeard(ear, AudioManager::CHANNEL_ONESHOT));
    EXPECT_TRUE(m_log.Saw("Channel index out of range, no channel will stop"));
}

TEST_F(AudioService, ASwitchedOffSoundStaysOffOverRestarts)
{
    RunOnce([this] {
        StartGame();
        Zuvadiri::Audio()->SetSFXEnabled(false);
    });
    // The second restart shows that a run which merely reads the switch leaves the saved value as
    // it was.
    for (int restart = 0; restart < 2; ++restart) {
        RunOnce([this] {
            StartGame();
            EXPECT_TRUE(Zuvadiri::Audio()->MusicEnabled());
            EXPECT_FALSE(Zuvadiri::Audio()->SFXEnabled());
            EXPECT_EQ(Vexmoor::GetChannel(2)->GetAudioMixerGroup().GetGain(), 0);
        });
    }
}

TEST_F(AudioService, TheRemoteSettingOverrulesThePlayersSwitch)
{
    // Written before StartGame(), so that the game comes up with music already forbidden. The
    // player's switch is then turned on and still reads as off.
    WriteAsset("FirebaseConfigs/CoreSettings.json",
        R"({ "type": "VXFirebase::FirebaseGameSettings", "audio": { "enableMusic": false } })");
    StartGame();
    Zuvadiri::Audio()->SetMusicEnabled(true);
    EXPECT_FALSE(Zuvadiri::Audio()->MusicEnabled());
    EXPECT_EQ(Vexmoor::GetChannel(1)->GetAudioMixerGroup().GetGain(), 0);
    EXPECT_EQ(Vexmoor::GetChannel(2)->GetAudioMixerGroup().GetGain(), 1);
}

TEST_F(AudioService, EachPlayThatTakesTheChannelHearsOfItsOwnEndOnce)
{
    StartGame();
    std::string ended;
    Vexmoor::PlaySFX(Sounds().arcadeIdleConveyor, 0, true, false, [&] { ended += "first"; });
    StepSeconds(1);
    // Without force this play doesn't take the busy channel, and its callback stays silent. The
    // empty reference changes nothing either, and the first clip ends in its own time, between 1.9
    // and 2.1 s after its start.
    Vexmoor::PlaySFX(Sounds().donePressed, 0, false, false, [&] { ended += "second"; });
    Vexmoor::PlaySFX({});
    StepSeconds(0.9f);
    EXPECT_EQ(ended, "");
    StepSeconds(0.2f);
    EXPECT_EQ(ended, "first");

    // A forced play takes the channel, and its callback comes once, at the end of its own clip.
    ended.clear();
    Vexmoor::PlaySFX(Sounds().arcadeIdleConveyor, 0, true, false, [&] { ended += "long"; });
    StepSeconds(0.5f);
    // Taking the channel at 0.5 s drops the callback of the long clip for good: five seconds later
    // only "short" has been added.
    Vexmoor::PlaySFX(Sounds().donePressed, 0, true, false, [&] { ended += "short"; });
    StepSeconds(5);
    EXPECT_EQ(ended, "short");
    ended.clear();
    // The callback starts a new play while the old one is just ending. The new play must keep its
    // own callback, and the old one must not be called again.
    Vexmoor::PlaySFX(Sounds().donePressed, 0, true, false, [&] {
        ended += "first";
        Vexmoor::PlaySFX(Sounds().donePressed, 0, true, false, [&] { ended += " next"; });
    });
    StepSeconds(2);
    EXPECT_EQ(ended, "first next");

    Vexmoor::PlayRandomOneShotSFX({});
    EXPECT_EQ(m_log.TakeErrors("no clips"), 1);
}

TEST_F(AudioService, AChannelFadesPausesAndHandsItsPlaceToAnotherTune)
{
    StartGame();
    Vexmoor::PlayMusic(Sounds().MusicMain);
    const Ref<AudioChannel> channel = Vexmoor::GetChannel(AudioManager::CHANNEL_MUSIC);
    const Ref<AudioSource> source = channel->GetAudioSource();
    // The pause is a fade: halfway through its 0.5 s the volume is 0.5, and the source stops once
    // the fade is over.
    channel->Pause(0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(source->GetVolume(), 0.5f, 0.05f);
    StepSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    channel->Unpause(0.5f);
    StepSeconds(1);
    EXPECT_EQ(source->GetVolume(), 1);

    // The new tune takes over at the position the old one had reached: 0.5 s during the fade-out
    // plus 1 s since the unpausing. The time spent paused doesn't count.
    Zuvadiri::Audio()->PlaySFXFromLastPlaybackTime(Sounds().MusicMenu, AudioManager::CHANNEL_MUSIC);
    EXPECT_EQ(source->GetClip(), Sounds().MusicMenu.audioClip);
    EXPECT_NEAR(source->GetTime(), 1.5f, 0.06f);

    // From 1 down to 0.2 within one second, so 0.6 at the half, and exactly 0.2 once the time is
    // up.
    Vexmoor::SetChannelVolumeInTime(AudioManager::CHANNEL_MUSIC, 0.2f, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(source->GetVolume(), 0.6f, 0.03f);
    StepSeconds(0.6f);
    EXPECT_EQ(source->GetVolume(), 0.2f);
}

} // namespace
