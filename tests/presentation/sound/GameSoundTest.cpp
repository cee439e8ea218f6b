#include "core/facade/AudioAccess.h"
#include "core/popups/PopUpBase.h"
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

} // namespace
