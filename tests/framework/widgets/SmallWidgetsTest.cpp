/*
 * Drives the small widgets one by one: fades, timers, the sound switch, the splash and the publish
 * button. Most tests load a scene from JSON, act on the widget, step time by hand and then read
 * the alpha, text or active state of the objects. Fixtures start the game first, because the
 * widgets work with its services; the banner address check is a plain function call and needs
 * none.
 */
#include "framework/widgets/SmallWidgets.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/events/GameCoreEvents.h"
#include "framework/widgets/FadeWidget.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

using namespace VXGameplay;
using VXCore::Zuvadiri;

namespace {

/// Counts the calls that a scene makes to it.
struct SecondsHeard : Component {
    // ActionTime() is static and is read during the call, so the list tells which timed action
    // made it.
    void Count() { seconds.push_back(TimerWidget::ActionTime()); }
    std::vector<int> seconds;

    COMPONENT(SecondsHeard, Component);
    METHODS(Count);
};

class SmallWidgets : public GameTest {
protected:
    // The game runs before a test's body loads its own objects.
    SmallWidgets() { StartGame(); }

    static float AlphaOf(std::string_view path) { return Get<CanvasGroup>(path)->GetAlpha(); }
};

TEST_F(SmallWidgets, AFadeOutShowsTheOverlayFadesItAndThenHidesIt)
{
    LoadObjects(R"([{ "name": "Overlay", "components": { "CanvasGroup": {},
        "FadeWidget": { "fadeTimeMs": 1000, "fadeActionOnStart": "NOTHING" } } }])");
    const auto fade = Get<FadeWidget>("Overlay");
    // With nothing to do on start, the overlay has hidden itself by now, so Fade() has to activate
    // it.
    ASSERT_FALSE(fade->GetObject()->IsActive());
    bool hasFinished = false;
    // The callback comes last: by then the object has been switched off again. hasFinished proves
    // that the check inside it ran at all.
    fade->Fade(FadeWidget::FadeAction::FADE_OUT, [&] {
        EXPECT_FALSE(fade->GetObject()->IsActive());
        hasFinished = true;
    });
    EXPECT_TRUE(fade->GetObject()->IsActive());
    EXPECT_NEAR(AlphaOf("Overlay"), 1, 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(AlphaOf("Overlay"), 0.5f, 0.05f);
    // 0.5 + 0.6 seconds carry the fade past its 1000 ms.
    StepSeconds(0.6f);
    EXPECT_TRUE(hasFinished);
    EXPECT_EQ(AlphaOf("Overlay"), 0);
}

TEST_F(SmallWidgets, AFadeWithoutAnEaseOfItsOwnTakesTheAuthoredOne)
{
    LoadObjects(R"([{ "name": "Overlay", "components": { "CanvasGroup": {},
        "FadeWidget": { "fadeTimeMs": 1000, "fadeType": "IN_QUAD", "fadeActionOnStart": "NOTHING" } } }])");
    const auto fade = Get<FadeWidget>("Overlay");
    // Half-way through a fade in.
    const std::pair<std::optional<Ease>, float> cases[] {
        { std::nullopt, 0.25f },
        { Ease::NONE, 0.25f },
        { Ease::LINEAR, 0.5f },
        { Ease::OUT_QUAD, 0.75f },
    };
    for (const auto& [ease, alpha] : cases) {
        // A missing ease and Ease::NONE both fall back to the authored IN_QUAD.
        if (ease) {
            fade->Fade(FadeWidget::FadeAction::FADE_IN, {}, *ease);
        } else {
            fade->Fade(FadeWidget::FadeAction::FADE_IN);
        }
        // Every pass stops half-way, at 500 of 1000 ms, where IN_QUAD gives 0.5 * 0.5 = 0.25 and
        // OUT_QUAD 1 - 0.25 = 0.75. The next Fade() must therefore start again from zero instead
        // of carrying on from the alpha it finds.
        StepSeconds(0.5f);
        EXPECT_NEAR(AlphaOf("Overlay"), alpha, 0.03f) << (ease ? EnumName(*ease) : "default");
    }
}

TEST_F(SmallWidgets, AFadeAskedForBeforeTheStartIsNotUndoneByIt)
{
    // The fade is requested right after the component is added, before any step has let it start.
    // No CanvasGroup is added here, yet one is read below, so the widget has to provide it.
    const auto fade = SceneObject::Create("Overlay")->AddComponent<FadeWidget>();
    fade->Fade(FadeWidget::FadeAction::FADE_IN, {}, Ease::LINEAR, 0);
    StepSeconds(0.2f);
    EXPECT_TRUE(fade->GetObject()->IsActive());
    EXPECT_EQ(AlphaOf("Overlay"), 1);
}

TEST_F(SmallWidgets, ACountDownShowsTheSecondsLeftAndRaisesItsActionsOnTheWay)
{
    // SECONDS_PLUS_1 adds one to the whole seconds left: 11.9 shows as "12" and 0.1 as "1", so the
    // display never reads "0". The actions are authored as 5 then 10 to show that they are raised
    // by time and not by their order in the list.
    LoadObjects(R"([{ "name": "Clock", "components": { "SecondsHeard": {}, "Text": {},
        "TimerWidget": { "display": ".", "displayFormat": "SECONDS_PLUS_1", "timeActions": [
            { "time": 5, "action": [{ "target": ".", "call": "Count" }] },
            { "time": 10, "action": [{ "target": ".", "call": "Count" }] }] } } }])");
    const auto timer = Get<TimerWidget>("Clock");
    int finished = 0;
    timer->StartCountDown(12, [&] { ++finished; });
    std::vector<std::string> shown;
    while (timer->IsRunning()) {
        Step();
        const std::string text = Get<Text>("Clock")->GetText();
        // Many frames show the same second, so a text is recorded only when it changes.
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }
    EXPECT_THAT(
        shown, testing::ElementsAre("12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Get<SecondsHeard>("Clock")->seconds, testing::ElementsAre(10, 5));

    // After the count-down the same widget counts up from zero. The ten steps taken while it is
    // paused add nothing to its time.
    timer->StartTimer();
    StepSeconds(65.5f);
    timer->PauseTimer();
    Step(10);
    EXPECT_NEAR(timer->GetTime(), 65.5f, 0.05f);
}

TEST_F(SmallWidgets, TheClockCanReadInMinutes)
{
    LoadObjects(R"([{ "name": "Clock", "components": { "Text": {},
        "TimerWidget": { "display": "." } } }])");
    const auto timer = Get<TimerWidget>("Clock");
    timer->StartTimer();
    // 125 seconds are 2 * 60 + 5, read as "02:05" in the default format once a step has refreshed
    // the text.
    timer->AddTime(125);
    Step();
    EXPECT_EQ(Get<Text>("Clock")->GetText(), "02:05");
}

TEST_F(SmallWidgets, OneFullScreenFadeRunsAtATime)
{
    const auto fade = VXCore::PopUpBase::ShowPopup<PopUpFullScreenFade>(
        std::string(PopUpFullScreenFade::TEMPLATE_NAME));
    ASSERT_TRUE(fade);
    std::vector<std::string> calls;
    fade->DoFade([&] { calls.emplace_back("behind"); }, [&] { calls.emplace_back("done"); });
    // A fade asked for while another runs is ignored and not queued, so "again" is never recorded.
    // The running one calls "behind" first and "done" later, and its popup has closed by the end.
    fade->DoFade([&] { calls.emplace_back("again"); });
    StepSeconds(2);
    EXPECT_THAT(calls, testing::ElementsAre("behind", "done"));
    EXPECT_FALSE(VXCore::PopUpBase::IsTherePopupActive());
}

TEST_F(SmallWidgets, TheSoundSwitchTurnsMusicAndEffectsTogether)
{
    LoadObjects(
        R"([{ "name": "Sound", "components": { "SoundToggleWidget": { "on": "On", "off": "Off" } },
        "children": [{ "name": "On" }, { "name": "Off" }] }])");
    const auto toggle = Get<SoundToggleWidget>("Sound");
    EXPECT_FALSE(Scenes::FindObject("Sound/Off")->IsActive());
    // One press turns off both music and effects, and swaps which of the two child objects is
    // shown.
    toggle->OnMusicTooglePressed();
    EXPECT_FALSE(Zuvadiri::Audio()->MusicEnabled());
    EXPECT_FALSE(Zuvadiri::Audio()->SFXEnabled());
    EXPECT_TRUE(Scenes::FindObject("Sound/Off")->IsActive());
    EXPECT_FALSE(Scenes::FindObject("Sound/On")->IsActive());
}

TEST_F(SmallWidgets, TheSplashWaitsForTheFirstLevel)
{
    // The authored alpha of 0 and the empty label show that the splash makes itself opaque and
    // writes its own text.
    LoadObjects(R"([{ "name": "Splash", "components": { "CanvasGroup": { "alpha": 0 },
        "FakeSplashScreen": { "loadingText": "Label", "canvasGroup": "." } },
        "children": [{ "name": "Label", "components": { "Text": {} } }] }])");
    EXPECT_EQ(AlphaOf("Splash"), 1);
    EXPECT_EQ(Get<Text>("Splash/Label")->GetText(), "Loading...");
    // The event ends the splash: one step later the object is gone, not merely hidden.
    VXGameCore::GameCoreEvents::SendLevelGeneratedEvent();
    Step();
    EXPECT_FALSE(Scenes::FindObject("Splash"));
}

class Publishing : public GameTest {
protected:
    // The config is scripted after Launch() and before StartGame(), so that it is in place when
    // the game starts. Both arguments go into the JSON as they are and must not contain quotes or
    // backslashes.
    void Start(std::string_view link, std::string_view banner)
    {
        Launch();
        platform::LocalPlatform::Get().RemoteConfig().scriptedValues =
            fmt::format(R"({{ "CoreSettings": {{ "links": {{ "publishingLink": "{}",
                "publishingBannerURI": "{}" }} }} }})",
                link, banner);
        StartGame();
        LoadObjects(R"([{ "name": "Publish", "components": { "RawImage": {},
            "PublishButton": { "banner": "." } } }])");
    }
};

TEST_F(Publishing, AButtonWithoutALinkHidesItself)
{
    // The banner alone does not keep the button visible when there is no link.
    Start("", "rally.png");
    EXPECT_FALSE(Scenes::FindObject("Publish")->IsActive());
}

TEST_F(Publishing, AButtonOpensItsLinkAndRefusesABannerFromElsewhere)
{
    // The foreign banner does not take the button away: it stays active and its link still opens.
    // The local platform records opened addresses in its outbox instead of starting a browser.
    Start("https://www.vexmoor.example/rally", "//evil.test/banner.png");
    ASSERT_TRUE(Scenes::FindObject("Publish")->IsActive());
    Get<VXGameCore::PublishButton>("Publish")->OnPublishPressed();
    const auto opened = platform::LocalPlatform::Get().GetOutbox().Read("addresses", "open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["address"].AsText(), "https://www.vexmoor.example/rally");
}

TEST(PublishButtonBanner, ComesOnlyFromTheBannerHost)
{
    const auto address = [](std::string_view uri) {
        return VXGameCore::PublishButton::BannerAddress("https://cdn.test/banners/", uri);
    };
    EXPECT_EQ(address("games/rally_2.png"), "https://cdn.test/banners/games/rally_2.png");
    // A plain relative path is appended to the base address. These are turned down: an empty path,
    // one from the root, one that climbs with "..", and those with a user part, a query, a scheme
    // or a backslash.
    for (const char* uri :
        { "", "/etc/passwd", "../secret.png", "a/../../b.png", "@evil.test/x.png",
            "x.png?redirect=https://evil.test", "https://evil.test/x.png", "a\\b.png" }) {
        EXPECT_EQ(address(uri), "") << uri;
    }
}

} // namespace
