/*
 * Follows the survey from the rules that allow it, through its button and the web view, to the
 * counts kept when it closes. Start switches it on in the remote settings before the game starts,
 * and ShowButton puts the button on a canvas. The tests then act as the page or the player by
 * posting messages, loading a second address or pressing done. The stored counts decide in turn
 * whether the survey may be shown again.
 */
#include "analytics/survey/SurveyButton.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/popups/CorePopUps.h"
#include "core/stats/UseStatsManager.h"
#include "engine/ui/Canvas.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

#include <fmt/format.h>

using VXCore::Zuvadiri;

namespace {

constexpr std::string_view SURVEY_ADDRESS = "https://www.vexmoor.example/brassholt/survey";

class Survey : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static Ref<platform::LocalWebView> View() { return Local().Web().GetLatest(); }
    // There is no view before the first opening or after closing, so that is checked first.
    static bool IsOpen() { return View() && View()->IsShowing(); }
    static bool CanShow() { return Zuvadiri::GameCore()->CanShowSurvey(); }

    /// The survey switched on remotely, with the shipped rules but for those given.
    void Start(std::string_view rules = {})
    {
        Launch();
        // The rules follow "enabled" in the same object, so the comma is added only when there are
        // some: "a": 1 gives { "enabled": true, "a": 1 }.
        Local().RemoteConfig().scriptedValues =
            fmt::format(R"({{ "CoreSettings": {{ "survey": {{ "enabled": true{}{} }} }} }})",
                rules.empty() ? "" : ", ", rules);
        StartGame();
    }

    void ShowButton()
    {
        LoadObjects(R"([{ "name": "TestHud", "components": { "Canvas": { "sortingOrder": 50 } },
            "children": [{ "name": "Survey", "template": "Prefabs/Widgets/SurveyButton" }] }])");
        Zuvadiri::Core()->SetGameplayCanvas(Get<Canvas>("TestHud"));
        Step();
    }

    static bool IsButtonShown() { return Scenes::FindObject("TestHud/Survey")->IsActive(); }

    Finger m_finger;
};

TEST_F(Survey, ShipsSwitchedOff)
{
    // Plain StartGame, with no remote settings, so that the shipped ones apply.
    StartGame();
    ShowButton();
    EXPECT_FALSE(IsButtonShown());
    EXPECT_FALSE(CanShow());
}

TEST_F(Survey, OpensFromItsButtonOnceTheRulesAllowAndClosesFromThePage)
{
    AnalyticsWatch analytics;
    // The boot of this run already meets the rule of one boot, so only the count of games holds
    // the survey back.
    Start(R"("timesToShowSurvey": 1, "firstShowAfterXBoots": 1, "firstShowAfterXGames": 2)");
    Vexmoor::RecordNewPlay();
    EXPECT_FALSE(CanShow()) << "one game of two";
    Vexmoor::RecordNewPlay();
    ShowButton();
    ASSERT_TRUE(IsButtonShown());

    m_finger.Tap("TestHud/Survey");
    StepSeconds(0.5f);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(View()->GetAddress(), SURVEY_ADDRESS);
    ASSERT_EQ(View()->GetScripts().size(), 2);
    // The first script defines the function and the second calls it, so their order matters.
    EXPECT_THAT(View()->GetScripts()[0], testing::HasSubstr("function initXButton()"));
    EXPECT_EQ(View()->GetScripts()[1], "initXButton();");
    EXPECT_EQ(analytics.Named("survey_shown").size(), 1);
    SaveScreenshot("Survey");

    // Only the message of the page's own close button closes the view, and others are ignored.
    View()->PostMessage("somewhere_else");
    Step(2);
    EXPECT_TRUE(IsOpen());
    View()->PostMessage("x_button");
    Step(2);
    EXPECT_FALSE(View());
    EXPECT_EQ(Vexmoor::GetInt("SURVEY_TIMES_CLOSED", 0), 1);
    EXPECT_FALSE(CanShow()) << "shown as often as it may be";
}

TEST_F(Survey, TheToolbarClosesItOnceWhateverThePageLoads)
{
    Start();
    Zuvadiri::GameCore()->ShowSurvey();
    Step(2);
    // A page that leads to another.
    View()->Load(std::string(SURVEY_ADDRESS) + "/2");
    Step(2);
    View()->PressDone();
    Step(2);
    EXPECT_FALSE(View());
    // Two pages were loaded in the one view, but it closed once, so only one closing is counted.
    EXPECT_EQ(Vexmoor::GetInt("SURVEY_TIMES_CLOSED", 0), 1);
}

TEST_F(Survey, ComesBackAfterTheLoopsBoots)
{
    Start(R"("timesToShowSurvey": 5, "loopShowAfterXBoots": 2, "loopShowAfterXGames": 0)");
    const int boots = Zuvadiri::Core()->GetUseStats()->GetNumberOfBoots();
    // Having been shown once, the survey is judged by the rules of the loop and no longer by those
    // of the first showing.
    Vexmoor::SetInt("SURVEY_TIMES_SHOWN", 1);
    Vexmoor::SetInt("SURVEY_GAME_POPUP_TIMES_SHOWN", 1);
    for (const int bootsSince : { 0, 1, 2, 3 }) {
        // Moves the last showing back by that many boots. The loop asks for two, so 0 and 1 are
        // too soon, while 2 and 3 are enough.
        Vexmoor::SetInt("SURVEY_BOOT_COUNT_LAST_SHOWN", boots - bootsSince);
        EXPECT_EQ(CanShow(), bootsSince >= 2) << bootsSince << " boots since";
    }
}

TEST_F(Survey, AnAddressThatIsNoWebPageIsNotOpenedButCounts)
{
    for (const char* address : { "", "file:///etc/passwd", "javascript:alert(1)" }) {
        SCOPED_TRACE(address);
        // A run for each address, because the settings are scripted before the game starts.
        RunOnce([&] {
            Start(fmt::format(R"("surveyUrl": "{}")", address));
            Zuvadiri::GameCore()->ShowSurvey();
            Step(2);
            EXPECT_FALSE(View());
            EXPECT_EQ(Vexmoor::GetInt("SURVEY_TIMES_SHOWN", 0), 1);
            // The preferences carry over to the next run, so the count goes back to 0 for the next
            // address to be counted from there.
            Vexmoor::SetInt("SURVEY_TIMES_SHOWN", 0);
        });
    }
}

TEST_F(Survey, OfflineTheButtonSaysSo)
{
    Start(R"("timesToShowSurvey": 1, "firstShowAfterXBoots": 0, "firstShowAfterXGames": 0)");
    ShowButton();
    ASSERT_TRUE(IsButtonShown());
    // The network goes only after the button has appeared, so it is the tap that finds the game
    // offline and brings up an info pop-up in place of the page.
    Local().Network().SetReachable(false);
    m_finger.Tap("TestHud/Survey");
    StepSeconds(0.5f);
    EXPECT_FALSE(View());
    EXPECT_TRUE(Scenes::FindComponent<VXCore::PopUpInfo>());
}

} // namespace
