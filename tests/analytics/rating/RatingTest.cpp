/*
 * Follows the request for a rating from the count of plays to its outcome: the store page, a
 * feedback e-mail or the store's own review flow. A test sets up the plays and settings with
 * StartAfterPlays, triggers the request with Ask, taps the pop-up with the finger, then reads the
 * local platform's outbox to see what was opened or requested. Remote settings and device changes
 * have to be in place before the game starts.
 */
#include "analytics/rating/RatePopUp.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/Finger.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

using VXCore::Zuvadiri;
using VXRating::RatePopUp;

namespace {

/// The shipped settings ask after six plays, with four stars as a high rating.
constexpr int PLAYS_BEFORE_ASKING = 6;

class Rating : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static Ref<RatePopUp> PopUp() { return Scenes::FindComponent<RatePopUp>(); }
    static bool IsShown() { return Vexmoor::GetBool("RATING_SHOWN", false); }
    static std::string TextOf(std::string_view path)
    {
        // Nothing is checked on the way, so the pop-up has to be open and the path has to exist.
        return PopUp()->GetObject()->Find(path)->GetComponent<::Text>()->GetText();
    }
    static std::vector<std::string> OpenedAddresses()
    {
        std::vector<std::string> addresses;
        for (const Json& line : Local().GetOutbox().Read("addresses", "open")) {
            addresses.push_back(line["address"].AsText());
        }
        return addresses;
    }

    /// With a canvas for the pop-up and the plays already made.
    void StartAfterPlays(int plays, std::string_view remoteRating = {})
    {
        // Some tests call Launch themselves to change the device or the review script, so this
        // second call has to leave those changes alone.
        Launch();
        if (!remoteRating.empty()) {
            Local().RemoteConfig().scriptedValues =
                fmt::format(R"({{ "CoreSettings": {{ "rating": {} }} }})", remoteRating);
        }
        StartGame();
        LoadObjects(
            R"([{ "name": "TestHud", "components": { "Canvas": { "sortingOrder": 50 } } }])");
        Zuvadiri::Core()->SetGameplayCanvas(Get<Canvas>("TestHud"));
        for (int play = 0; play < plays; ++play) {
            Vexmoor::RecordNewPlay();
        }
    }

    void Ask()
    {
        Vexmoor::ShowRateUs();
        StepSeconds(0.5f);
    }

    Finger m_finger;
};

TEST_F(Rating, IsAskedForOnceAfterEnoughPlays)
{
    // Five plays, one short of the six that are needed.
    StartAfterPlays(PLAYS_BEFORE_ASKING - 1);
    Ask();
    EXPECT_FALSE(PopUp());
    EXPECT_FALSE(IsShown());

    Vexmoor::RecordNewPlay();
    Ask();
    ASSERT_TRUE(PopUp());
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(TextOf("#Ribbon/Label"), "Enjoying Brassholt?");
    // There is no action to offer until a star has been picked.
    EXPECT_FALSE(PopUp()->GetObject()->Find("#Action")->IsActive());
    SaveScreenshot("RatePopUp");

    m_finger.Tap("#Close");
    StepSeconds(1);
    EXPECT_FALSE(PopUp());
    // The player still has enough plays, so what holds the pop-up back is that it was shown
    // before.
    Ask();
    EXPECT_FALSE(PopUp()) << "never again";
}

TEST_F(Rating, AnUpdatedInstallIsNeverAsked)
{
    // This run only leaves an install with the current version behind. The next one adds ".1" to
    // the version, so the game sees an update, and even six plays don't bring up the pop-up.
    RunOnce([&] { StartAfterPlays(0); });
    RunOnce([&] {
        Launch();
        Local().Device().description.appVersion += ".1";
        StartAfterPlays(PLAYS_BEFORE_ASKING);
        Ask();
        EXPECT_FALSE(PopUp());
        EXPECT_FALSE(IsShown());
    });
}

TEST_F(Rating, AHighRatingLeadsToTheStoreAndClosesWhenTheStoreTakesOver)
{
    StartAfterPlays(PLAYS_BEFORE_ASKING);
    Ask();
    // Thought better of it within the moment that a low rating waits.
    m_finger.Tap("#Star2");
    // Half a second is within the 1.5 seconds that a low rating waits, so the five stars replace
    // the two before the feedback action appears.
    StepSeconds(0.5f);
    m_finger.Tap("#Star5");
    StepSeconds(2);
    EXPECT_EQ(PopUp()->GetRating(), 5);
    EXPECT_EQ(TextOf("#Action/Label"), "Rate us");
    EXPECT_EQ(TextOf("#Content"), "Thank you! Would you rate us in the store too?");
    EXPECT_TRUE(PopUp()->GetObject()->Find("#Star5/Full")->IsActive());
    SaveScreenshot("RatePopUpHigh");

    m_finger.Tap("#Action");
    EXPECT_THAT(
        OpenedAddresses(), testing::ElementsAre("https://www.vexmoor.example/brassholt/android"));
    // Input stays locked, and the pop-up stays open, until the game is left for the store.
    EXPECT_TRUE(PopUp()->GetObject()->Find("LockInput")->IsActive());
    // The opener leaves the game a moment later, as a phone would.
    StepSeconds(3);
    EXPECT_FALSE(PopUp());
}

TEST_F(Rating, ALowRatingLeadsToAFeedbackEmail)
{
    AnalyticsWatch analytics;
    StartAfterPlays(PLAYS_BEFORE_ASKING);
    Ask();
    m_finger.Tap("#Star2");
    // One second is short of the wait of 1.5. The next step brings it to two, and the action is
    // there.
    StepSeconds(1);
    EXPECT_FALSE(PopUp()->GetObject()->Find("#Action")->IsActive()) << "not before 1.5 seconds";
    StepSeconds(1);
    EXPECT_EQ(TextOf("#Action/Label"), "Send feedback");
    m_finger.Tap("#Action");
    StepSeconds(1);
    EXPECT_FALSE(PopUp());
    const std::vector<std::string> opened = OpenedAddresses();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_THAT(opened[0],
        testing::StartsWith(
            "mailto:feedback@example.com?subject=Brassholt%20feedback&body=Tell%20us"));
    // Spaces have to be written as %20, because mail programs may show a plus sign in a mailto
    // address as it stands.
    EXPECT_THAT(opened[0], testing::Not(testing::HasSubstr("+")));
    EXPECT_THAT(analytics.Values("player_popup", "app_action_context"),
        testing::Contains("Leave Feedback"));
}

TEST_F(Rating, WithNoStorePageThePopUpClosesAtOnce)
{
    // With no plays needed and none made, the request comes up at once. One star reaches a
    // threshold of 0, so it counts as high and the action appears without the wait of a low
    // rating.
    StartAfterPlays(
        0, R"({ "showAfterXGames": 0, "appstoreAndroidURL": "", "ratingReviewThreshold": 0 })");
    Ask();
    m_finger.Tap("#Star1");
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf("#Action/Label"), "Rate us") << "with a threshold of 0 every rating is high";
    m_finger.Tap("#Action");
    // With no address there is no store to take over, so the pop-up can't wait for the game to be
    // left and closes by itself.
    StepSeconds(1);
    EXPECT_FALSE(PopUp());
    EXPECT_TRUE(OpenedAddresses().empty());
}

// Runs the same steps once for each outcome that the scripted review can have.
class NativeRating : public Rating, public testing::WithParamInterface<platform::ReviewError> { };

TEST_P(NativeRating, AsksForTheStoresOwnReviewFlowOnce)
{
    const platform::ReviewError error = GetParam();
    Launch();
    // Set before the game starts, so that the first request already meets it.
    Local().Review().scriptedError = error;
    StartAfterPlays(0, R"({ "showAfterXGames": 0, "native": true })");
    Ask();
    EXPECT_FALSE(PopUp());
    // The request counts as shown even when the review flow fails.
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Local().GetOutbox().Read("review", "request").size(), 1);
    // A failed request never gets as far as the launch, while a launch that fails has still been
    // tried and is recorded.
    EXPECT_EQ(Local().GetOutbox().Read("review", "launch").size(),
        error == platform::ReviewError::REQUEST_FAILED ? 0 : 1);
    const int errors = m_log.TakeErrors("ShowAndroidReviewPopUp");
    EXPECT_EQ(errors, error == platform::ReviewError::NONE ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcome, NativeRating,
    testing::Values(platform::ReviewError::NONE, platform::ReviewError::REQUEST_FAILED,
        platform::ReviewError::LAUNCH_FAILED),
    [](const auto& info) { return EnumName(info.param); });

} // namespace
