/*
 * Checks two small helpers: typed values kept in the preference store, and the choice of a palette
 * by level number. The preference tests also write to the store directly, to see how values that
 * the helper did not write are read.
 */
#include "framework/palettes/SimplePaletteManager.h"
#include "framework/prefs/PlayerPrefsExtension.h"
#include "platform/phone/PreferenceStore.h"
#include "support/PlatformTest.h"

using namespace VXGameplay;

namespace {

class PrefsAndPalettes : public PlatformTest { };

TEST_F(PrefsAndPalettes, LongNumbersKeepEveryDigitAndOnlyAStoredOneIsTrue)
{
    EXPECT_EQ(PlayerPrefsExtension::GetLong("cash", 7), 7);
    // Too large for 32 bits, and with more digits than a float can hold, so a detour through
    // either type would show.
    PlayerPrefsExtension::SetLong("cash", 9'000'000'000'123);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("cash", 7), 9'000'000'000'123);
    PlayerPrefsExtension::SetLong("cash", INT64_MIN);
    EXPECT_EQ(PlayerPrefsExtension::GetLong("cash"), INT64_MIN);
    // Stored text that is no number reads as 0 and not as the fallback of 7.
    Local().Preferences().SetString("cash", "lots");
    EXPECT_EQ(PlayerPrefsExtension::GetLong("cash", 7), 0);
    Local().Preferences().SetString("cash", "");
    EXPECT_EQ(PlayerPrefsExtension::GetLong("cash", 7), 7);

    EXPECT_TRUE(PlayerPrefsExtension::GetBool("seen", true));
    PlayerPrefsExtension::SetBool("seen", true);
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("seen"));
    // A stored value other than the one for true reads as false, even where the fallback is true.
    Local().Preferences().SetInt("seen", 2);
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("seen", true));
}

TEST_F(PrefsAndPalettes, PalettesComeRoundAgainOverTheLevels)
{
    for (const char* name : { "Sand", "Sea", "Moss" }) {
        WriteAsset(fmt::format("Test/{}.json", name), R"({ "type": "SimplePaletteScriptable" })");
    }
    LoadObjects(R"([{ "name": "Palettes", "components": { "SimplePaletteManager": {
        "palettes": ["Test/Sand", "Test/Sea", "Test/Moss"] } } }])");
    const auto palettes = SimplePaletteManager::Instance();
    const auto first = palettes->GetPaletteForLevel(0);
    ASSERT_TRUE(first);
    // Levels wrap over the three palettes: 3 and 6 give the first, 4 gives the second.
    EXPECT_EQ(palettes->GetPaletteForLevel(3), first);
    EXPECT_EQ(palettes->GetPaletteForLevel(6), first);
    EXPECT_EQ(palettes->GetPaletteForLevel(4), palettes->GetPaletteForLevel(1));
    EXPECT_NE(palettes->GetPaletteForLevel(4), first);
    // In C++ the remainder of -1 by 3 is -1, so levels below zero need wrapping of their own to
    // reach the last palette.
    EXPECT_EQ(palettes->GetPaletteForLevel(-1), palettes->GetPaletteForLevel(2));
}

TEST_F(PrefsAndPalettes, NoPalettesGiveNone)
{
    LoadObjects(R"([{ "name": "Palettes", "components": { "SimplePaletteManager": {} } }])");
    // With an empty list there is no count to wrap by, so the result is null.
    EXPECT_FALSE(SimplePaletteManager::Instance()->GetPaletteForLevel(5));
}

} // namespace
