#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "support/Ear.h"
#include "support/Finger.h"
#include "support/ShopTest.h"

using VXCore::Zuvadiri;

namespace {

using GameSound = ShopTest;

/// After the click of the switch has died away.
float ListenAfterTapping(Ear& ear, std::string_view path)
{
    Finger().Tap(path);
    ear.Listen(0.5f);
    return ear.Listen(1);
}

TEST_F(GameSound, TheShopHasMusicThatTheMusicSwitchSilences)
{
    OpenShop(0);
    Ear ear;
    Finger().Tap("#Settings");
    StepSeconds(0.5f);
    // With the effects off, only music is left to hear.
    EXPECT_GT(ListenAfterTapping(ear, "#Panel/Sound"), Ear::SILENCE);
    ASSERT_FALSE(Zuvadiri::Audio()->SFXEnabled());
    EXPECT_LE(ListenAfterTapping(ear, "#Panel/Music"), Ear::SILENCE);
    ASSERT_FALSE(Zuvadiri::Audio()->MusicEnabled());
    EXPECT_GT(ListenAfterTapping(ear, "#Panel/Music"), Ear::SILENCE);
}

TEST_F(GameSound, ThePlayersStepsAreHeardWhileTheyWalk)
{
    KeepCustomersAway();
    OpenShop(0);
    Ear ear;
    Zuvadiri::Audio()->SetMusicEnabled(false);
    // The shop's murmur is stopped, so that nothing but the steps is left to hear.
    Vexmoor::StopSFX(ProjectAudioChannels::AMBIENT);
    ear.Listen(0.5f);
    EXPECT_LE(ear.Listen(1), Ear::SILENCE);

    const Ref<SceneObject> player = Find("Player");
    const Vec3 start = player->GetPosition();
    const Vec2 screen(Engine::Get().GetScreenSize());
    Finger finger;
    finger.Press(screen * Vec2(0.5f, 0.25f));
    finger.DragBy({ 0, screen.x * 0.1f }, 5);
    EXPECT_GT(ear.Listen(1.5f), Ear::SILENCE);
    finger.Release();
    EXPECT_GT(glm::length(player->GetPosition() - start), 2);
    ear.Listen(0.5f);
    EXPECT_LE(ear.Listen(1), Ear::SILENCE);
}

} // namespace
