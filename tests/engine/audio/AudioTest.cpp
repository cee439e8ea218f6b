/*
 * Checks audio sources by the state they report and by what is really heard. Ear lets time pass
 * while it listens and returns the loudness of that stretch, so its calls also move the clips on,
 * and their order and lengths matter. The fixture gives each test one source, a short clip and a
 * long one.
 */
#include "engine/audio/AudioSystem.h"
#include "support/Ear.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace {

class Audio : public EngineTest {
protected:
    Ref<AudioSource> m_source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    AssetRef<AudioClip> m_short = Assets::Load<AudioClip>("Sounds/arcadeIdleConveyor");
    AssetRef<AudioClip> m_long = Assets::Load<AudioClip>("Sounds/arcadeIdleAmbience");
};

TEST_F(Audio, PlayStateRunsInRealTimeWithNoDevice)
{
    ASSERT_NEAR(m_short->GetLength(), 2, 0.01f);
    Time::SetScale(0.1f);
    m_source->SetClip(m_short);
    m_source->SetPitch(2);
    // The delay comes to half a second. The other half plays at double pitch, which makes one
    // second of the clip. The time scale of 0.1 has no part in this.
    m_source->Play(22'050);
    StepSeconds(1);
    EXPECT_NEAR(m_source->GetTime(), 1, 0.08f);

    m_source->Pause();
    StepSeconds(3);
    EXPECT_FALSE(m_source->IsPlaying());
    m_source->Unpause();
    // Leaves 0.4 seconds of the clip, which last 0.2 at double pitch: still playing after 0.1,
    // over after 0.25.
    m_source->SetTime(1.6f);
    StepSeconds(0.1f);
    EXPECT_TRUE(m_source->IsPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(Audio, ShortAndStreamedClipsAreHeardToTheEndOrRoundTheLoop)
{
    Ear ear;
    for (const AssetRef<AudioClip>& clip : { m_short, m_long }) {
        for (const bool loops : { true, false }) {
            SCOPED_TRACE(clip->GetName() + (loops ? " looping" : " once"));
            m_source->SetClip(clip);
            m_source->SetLooping(loops);
            m_source->Play();
            // With 1.5 seconds to go, the stretch from 1.2 to 1.4 must still be heard. The last
            // one begins at 3.4, when only a loop can be sounding.
            m_source->SetTime(clip->GetLength() - 1.5f);
            ear.Listen(1.2f);
            EXPECT_GT(ear.Listen(0.2f), Ear::SILENCE);
            ear.Listen(2);
            EXPECT_EQ(ear.Listen(0.3f) > Ear::SILENCE, loops);
            EXPECT_EQ(m_source->IsPlaying(), loops);
        }
    }
}

TEST_F(Audio, OneShotsOverlapAndEndWithTheirSource)
{
    Ear ear;
    m_source->PlayOneShot(m_short);
    const float one = ear.Listen(2.5f);
    m_source->PlayOneShot(m_short);
    m_source->PlayOneShot(m_short, 0.5f);
    // The same clip twice in step adds up as 1 + 0.5, measured against the single shot over an
    // equal stretch.
    EXPECT_NEAR(ear.Listen(2.5f) / one, 1.5f, 0.05f);

    m_source->PlayOneShot(m_short);
    ear.Listen(0.2f);
    m_source->GetObject()->SetActive(false);
    // Gives the sound a moment to die away before silence is expected.
    ear.Listen(0.1f);
    EXPECT_LT(ear.Listen(0.2f), Ear::SILENCE);
}

TEST_F(Audio, ADelayIsCountedInSamplesAndGroupsSetTheLoudnessOfTheMix)
{
    WriteAsset("Configs/Mixer.json", R"({ "type": "AudioMixer",
        "groups": [{ "name": "Master" }, { "name": "Effects", "parent": "Master" }] })");
    // In Silent the parent is at 0 and the child at 1: the volumes multiply along the chain, so
    // nothing may be heard.
    for (const auto& [name, volumes] : { std::pair("Quiet", R"({ "Effects": 0.5 })"),
             { "Silent", R"({ "Master": 0, "Effects": 1 })" } }) {
        WriteAsset(fmt::format("Configs/{}.json", name),
            fmt::format(
                R"({{ "type": "AudioMixerSnapshot", "mixer": "Configs/Mixer", "volumes": {} }})",
                volumes));
    }
    const AssetRef<AudioMixer> mixer = Assets::Load<AudioMixer>("Configs/Mixer");
    m_source->SetGroup({ mixer, mixer->FindGroup("Effects").value() });
    m_source->SetClip(m_short);
    m_source->SetLooping(true);

    Ear ear;
    m_source->Play(AudioSource::DELAY_SAMPLE_RATE);
    // The delay is one second, so 0.9 is silent and the next 0.2 takes in the start.
    EXPECT_LT(ear.Listen(0.9f), Ear::SILENCE);
    ear.Listen(0.2f);
    // Over whole rounds of the loop, so that only the volume tells them apart.
    const float full = ear.Listen(m_short->GetLength());
    EXPECT_GT(full, Ear::SILENCE);
    Assets::Load<AudioMixerSnapshot>("Configs/Quiet")->Apply();
    EXPECT_NEAR(ear.Listen(m_short->GetLength()) / full, 0.5f, 0.05f);
    Assets::Load<AudioMixerSnapshot>("Configs/Silent")->Apply();
    ear.Listen(0.1f);
    EXPECT_LT(ear.Listen(0.5f), Ear::SILENCE);
}

TEST_F(Audio, ADamagedFileIsLoggedOnceAndEndsAtOnce)
{
    WriteAsset("Sounds/Bad.ogg", "not a sound");
    m_source->SetClip(Assets::Load<AudioClip>("Sounds/Bad"));
    // A loop has no end of its own, so this shows that a bad file stops the source and is not
    // tried, or logged, again and again.
    m_source->SetLooping(true);
    m_source->Play();
    Step(2);
    EXPECT_FALSE(m_source->IsPlaying());
    EXPECT_EQ(m_log.TakeErrors("Sounds/Bad"), 1);
}

TEST(AudioDevice, AMachineWithNoSoundCardIsNotComplainedOf)
{
    // Leaves ALSA as the only driver, with an empty configuration, so no device can be opened even
    // on a machine that has one. Both variables stay set for the rest of the process.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioDevice::OpenSoundCard());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
