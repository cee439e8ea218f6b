/*
 * Plays the HUD and the settings popup as a user would, with a simulated finger on a started game.
 * ShowHud() loads a small canvas with a gem counter and a gear, and OpenSettings() taps the gear;
 * the tests then tap rows and check the audio, haptics, consent, mail and bank services behind
 * them. Settings that have to be in place early, such as remote config or a consent manager, are
 * set before those helpers run.
 */
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/popups/PopUpBase.h"
#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/loading/VXLoadGameSettings.h"
#include "platform/local/LocalPlatform.h"
#include "platform/services/Address.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using testing::ElementsAre;
using VXCore::PopUpBase;
using VXCore::Zuvadiri;

namespace {

class Widgets : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static auto Bank() { return Zuvadiri::GameCore()->Bank().BaseBank(); }

    // Waits until the loading component is gone before it adds the HUD, and then names that canvas
    // as the gameplay one. It returns void because the ASSERT_ macros need that.
    void ShowHud()
    {
        StartGame();
        ASSERT_TRUE(
            StepUntil([] { return !Scenes::FindComponent<VXGameCore::VXLoadGameSettings>(); }));
        LoadObjects(
            R"([{ "name": "TestHud", "components": { "Canvas": { "sortingOrder": 50 } }, "children": [
            { "name": "Gems", "template": "Prefabs/Widgets/CoinWidget", "with": { "currency": "gems" } },
            { "name": "Gear", "template": "Prefabs/Widgets/SettingsButton" }] }])");
        Zuvadiri::Core()->SetGameplayCanvas(Get<Canvas>("TestHud"));
    }

    void OpenSettings()
    {
        ShowHud();
        // The popup is given half a second to open before rows are looked up or tapped.
        m_finger.Tap("TestHud/Gear");
        StepSeconds(0.5f);
    }

    // Rows are sought below TestHud, the canvas that the settings popup opens on. They exist only
    // while the popup does.
    static Ref<SceneObject> Row(const std::string& name)
    {
        return Scenes::FindObject("TestHud")->Find("#" + name);
    }
    static std::string Shown() { return Get<Text>("TestHud/Gems/Amount")->GetText(); }

    Finger m_finger;
};

// Stands in for the consent service and notes which of its buttons were pressed, in order. The
// other answers are fixed: consent rules apply and nothing has been answered yet.
struct ScriptedConsent : Tracked, VXCore::IConsentManager {
    bool HasGivenConsent() const override { return false; }
    std::string GetConsentCTString() const override { return {}; }
    bool HasAnsweredGDPR() const override { return false; }
    bool DoesGDPRApply() const override { return true; }
    std::string GetPrivacyButtonText() const override { return "Privacy policy"; }
    std::string GetAdPreferencesButtonText() const override { return "Ad preferences"; }
    void OnPrivacyButtonClicked() override { clicks.emplace_back("privacy"); }
    void OnAdPreferencesButtonClicked() override { clicks.emplace_back("ads"); }
    void OnTermsAndConditionsButtonClicked() override { clicks.emplace_back("terms"); }
    void ShowConsentForm() override { }
    void RevokeConsent(std::string_view /*consentID*/) override { }

    std::vector<std::string> clicks;
};

TEST_F(Widgets, TheCounterClosesInOnTheBalanceOfItsOwnCurrency)
{
    ShowHud();
    Bank()->OverrideMoney(100, "gems");
    // Another currency changes as well, and must leave the gem counter alone.
    Bank()->OverrideMoney(7, "guns");
    std::vector<std::string> shown { Shown() };
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (Shown() != shown.back()) {
            shown.push_back(Shown());
        }
    }
    // Each change covers a quarter of the gap, rounded down but at least 1: 0 + 100 / 4 = 25, then
    // 25 + 75 / 4 = 43, then 43 + 57 / 4 = 57. Without that minimum the count would stall at 97,
    // where a quarter of 3 rounds to 0.
    EXPECT_EQ(Strings::Join(shown, " "), "0 25 43 57 67 75 81 85 88 91 93 94 95 96 97 98 99 100");

    Bank()->OverrideMoney(1240, "gems");
    Step(4);
    // Four steps are too few to count from 100 to 1240. The full "1,240" appears because a new
    // balance first completes the count in progress, and only then does the display move towards
    // -3.
    Bank()->OverrideMoney(-3, "gems");
    EXPECT_EQ(Shown(), "1,240");
    StepSeconds(2);
    EXPECT_EQ(Shown(), "-3");
}

TEST_F(Widgets, TheSwitchesAreRememberedAfterARestart)
{
    RunOnce([&] {
        OpenSettings();
        m_finger.Tap(Row("Sound"));
        m_finger.Tap(Row("Haptics"));
        m_finger.Tap(Row("Close"));
        // The first run ends only after the popup has closed.
        EXPECT_TRUE(StepUntil([] { return !PopUpBase::IsTherePopupActive(); }));
    });
    RunOnce([&] {
        OpenSettings();
        EXPECT_FALSE(Zuvadiri::Audio()->SFXEnabled());
        EXPECT_FALSE(Zuvadiri::Haptics()->GetEnabled());
        // Music was not touched in the first run, so it shows that each switch is remembered by
        // itself.
        EXPECT_TRUE(Zuvadiri::Audio()->MusicEnabled());
        EXPECT_TRUE(Row("Sound")->Find("GlyphOff")->IsActive());
        EXPECT_FALSE(Row("Music")->Find("GlyphOff")->IsActive());
    });
}

TEST_F(Widgets, RemoteSettingsCanHideASwitch)
{
    Launch();
    // Set between Launch() and the start of the game inside OpenSettings().
    Local().RemoteConfig().scriptedValues =
        R"({ "CoreSettings": { "audio": { "enableMusic": false } } })";
    OpenSettings();
    EXPECT_FALSE(Row("Music")->IsActive());
    // The remaining row can still be tapped with its neighbour hidden.
    EXPECT_TRUE(Finger::CanReach(Row("Sound")));
}

TEST_F(Widgets, TheLegalButtonsReachTheConsentService)
{
    ScriptedConsent consent;
    // Registered before the settings open, so that their buttons find this service.
    Zuvadiri::InitialiseGDPRZuvadiri(&consent);
    OpenSettings();
    Bank()->OverrideMoney(1240, "gems");
    // The tap on Music is an ordinary switch and adds no click: four taps, three entries.
    for (const char* name : { "PrivacyPolicy", "AdPreferences", "TermsAndConditions", "Music" }) {
        m_finger.Tap(Row(name));
    }
    EXPECT_THAT(consent.clicks, ElementsAre("privacy", "ads", "terms"));
    // Lets the counter finish its way to 1,240, so the overflow check and the screenshot see the
    // final text.
    StepSeconds(2);
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    SaveScreenshot("settings");
}

TEST_F(Widgets, TheSupportMailNeedsANetwork)
{
    OpenSettings();
    m_finger.Tap(Row("Email"));
    StepSeconds(3);
    Local().Network().SetReachable(false);
    m_finger.Tap(Row("Email"));
    // Without a network the second tap opens a popup on top of the settings, and no second address
    // reaches the outbox.
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);

    const auto opened = Local().GetOutbox().Read("addresses", "open");
    ASSERT_EQ(opened.size(), 1u);
    const std::string address = opened[0]["address"].Dump();
    EXPECT_THAT(address, testing::HasSubstr("?subject=Brassholt%20support&body=Tell%20us"));
    // The install ID is compared in escaped form, because that is how it stands in the query.
    EXPECT_THAT(
        address, testing::HasSubstr(platform::EscapeForQuery(Zuvadiri::Core()->GetInstallID())));
}

TEST_F(Widgets, ThePressesOnTheGearsRoundedCornersPassThrough)
{
    ShowHud();
    const Rect gear = Get<RectTransform>("TestHud/Gear")->GetScreenRect();
    // Two pixels inside the corner is still within the gear's rectangle but outside its rounded
    // shape. The tap at the centre then shows that the button itself works.
    m_finger.Tap(gear.min + Vec2(2));
    StepSeconds(0.5f);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
    m_finger.Tap(gear.Centre());
    StepSeconds(0.5f);
    EXPECT_TRUE(PopUpBase::IsTherePopupActive());
}

} // namespace
