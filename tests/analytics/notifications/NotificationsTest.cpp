/*
 * Checks that local notifications are scheduled when the game loses focus, verified when it comes
 * back, and held back while permission is refused. The fixture starts the game, adds the
 * notifications component as the main scene would, and can answer the permission question
 * beforehand. The tests then leave and return, and compare the outbox of the local platform with
 * the analytics events. Two plain tests cover the text forms: the intent that carries the ids, and
 * the saved batch.
 */
#include "analytics/notifications/AndroidPushNotifications.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Random.h"
#include "platform/local/LocalPlatform.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using VXPushNotifications::AndroidPushNotifications;
using VXPushNotifications::LocalPushNotificationsBase;

namespace {

// In milliseconds, while the analytics report seconds: 14'400'000 is 4 hours, or "14400", and
// 604'800'000 is 7 days, or "604800".
constexpr int64_t FIRST_DELAY = 14'400'000;
constexpr int64_t LAST_DELAY = 604'800'000;

class Notifications : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static std::vector<Json> Sent(std::string_view type)
    {
        return Local().GetOutbox().Read("notifications", type);
    }

    /// With the notifications, as the shipped main scene has them.
    void StartMainScene()
    {
        // The game starts first and the component is added afterwards, so whatever it needs at its
        // start must be set before this helper is called.
        StartGame();
        LoadObjects(R"([{ "name": "Notifications", "components": {
            "LocalPushNotificationsManager": {} } }])");
        Step();
    }

    // The answer is set before the scene loads, because the question is asked once the component
    // runs. A failed ASSERT here leaves the helper alone, and the test goes on.
    void StartAndAnswer(bool allows)
    {
        Launch();
        Local().Notifications().allowsWhenAsked = allows;
        StartMainScene();
        ASSERT_TRUE(
            StepUntil([] { return Vexmoor::GetBool("PUSH_NOTIFICATION_ANSWERED", false); }));
    }

    AnalyticsWatch m_analytics;
};

TEST_F(Notifications, TheShippedMessagesWaitWhileTheGameIsAwayAndAreCheckedOnItsReturn)
{
    StartAndAnswer(true);
    EXPECT_THAT(
        m_analytics.Values("game_push_notifications", "app_action_type"), testing::SizeIs(1));
    // Taken just before leaving. The fire time is compared exactly, so the clock must not move
    // between this line and the scheduling.
    const int64_t left = Time::EpochMilliseconds();
    LeaveAndReturn();
    const std::vector<Json> scheduled = Sent("schedule");
    ASSERT_EQ(scheduled.size(), 4);
    EXPECT_EQ(scheduled[0]["title"].AsText(), "Customers are waiting");
    EXPECT_EQ(scheduled[0]["channel"].AsText(), "Brassholt_Default");
    EXPECT_EQ(scheduled[0]["smallIcon"].AsText(), "game_icon_small");
    EXPECT_EQ(scheduled[0]["fireTime"].AsLong(), left + FIRST_DELAY);
    const auto [messageId, uniqueId] =
        AndroidPushNotifications::ReadIntent(scheduled[0]["intent"].AsText());
    EXPECT_EQ(messageId, "queue");
    EXPECT_EQ(uniqueId.size(), 32);
    EXPECT_THAT(m_analytics.Values("game_push_scheduled", "app_action_duration"),
        ElementsAre("14400", "86400", "259200", "604800"));
    // The short absence ends before the first delay of 4 hours has passed, so none of the four can
    // have fired.
    EXPECT_THAT(m_analytics.Values("game_push_verified", "app_action_type"),
        ElementsAre("too_early", "too_early", "too_early", "too_early"));
    EXPECT_EQ(Sent("cancel_all").size(), 2) << "at the start and on the return";

    // Away for longer than the last one waits: each has fired.
    LeaveAndReturn(LAST_DELAY / 1000 + 60);
    const std::vector<std::string> verified =
        m_analytics.Values("game_push_verified", "app_action_verified");
    // The first return already sent four results, so the last four are the ones looked at.
    EXPECT_THAT(std::vector(verified.end() - 4, verified.end()),
        ElementsAre("True", "True", "True", "True"));
}

TEST_F(Notifications, AreAskedForOnceAndNeverScheduledWhileRefused)
{
    RunOnce([&] {
        StartAndAnswer(false);
        LeaveAndReturn();
        EXPECT_TRUE(Sent("schedule").empty());
    });
    RunOnce([&] {
        StartMainScene();
        StepSeconds(10);
        EXPECT_FALSE(Local().Notifications().HasPermission()) << "not asked again";
        // Allowed later in the phone's settings.
        Local().Notifications().SetPermission(true);
    });
    RunOnce([&] {
        StartMainScene();
        // The stored flag follows the phone's permission at the start, although the question was
        // refused in the first run.
        EXPECT_TRUE(Vexmoor::GetBool("PUSH_NOTIFICATION_ENABLED", false));
        LeaveAndReturn();
        EXPECT_EQ(Sent("schedule").size(), 4);
    });
}

TEST_F(Notifications, AStartFromATappedNotificationIsRecorded)
{
    Launch();
    // Set before the main scene loads, since the component looks for the opening notification as
    // it starts. The ids stand on the last line of the intent, here after an empty one.
    Local().Notifications().openingNotification =
        platform::Notification { .title = "Customers are waiting",
            .intent = "\nqueue,0123abcd-0123-4567-89ab-0123456789ab" };
    StartMainScene();
    EXPECT_THAT(
        m_analytics.Values("game_push_session", "app_action_context"), ElementsAre("queue"));
    EXPECT_THAT(m_analytics.Values("game_push_session", "app_action_id"),
        ElementsAre("0123abcd-0123-4567-89ab-0123456789ab"));
}

TEST(NotificationIntents, AreReadFromTheirLastLine)
{
    using Ids = std::pair<std::string, std::string>;
    EXPECT_EQ(AndroidPushNotifications::ReadIntent("\nm1,u1"), Ids("m1", "u1"));
    // Earlier lines are skipped and the spaces around the ids are trimmed.
    EXPECT_EQ(AndroidPushNotifications::ReadIntent("data\nmore\n m1,u1 "), Ids("m1", "u1"));
    // A third field is ignored, but fewer than two give an empty pair.
    EXPECT_EQ(AndroidPushNotifications::ReadIntent("m1,u1,extra"), Ids("m1", "u1"));
    EXPECT_EQ(AndroidPushNotifications::ReadIntent("m1"), Ids());
    EXPECT_EQ(AndroidPushNotifications::ReadIntent(""), Ids());
}

TEST(ScheduledNotifications, SurviveTheirTextAndIgnoreDamage)
{
    // One time has milliseconds, which must survive the round trip, and the other is 0, the epoch
    // itself.
    const LocalPushNotificationsBase::NotificationsDictionary batch {
        { "1_queue", { 1'767'000'000'123, "Customers are waiting", "queue", "u1" } },
        { "2_restock", { 0, "The racks look bare", "restock", "u2" } },
    };
    const std::string text = LocalPushNotificationsBase::Serialise(batch);
    EXPECT_THAT(text, testing::HasSubstr(R"("Time":"2025-12-29T09:20:00.123Z")"));
    EXPECT_EQ(LocalPushNotificationsBase::Deserialise(text), batch);
    // Broken JSON, an array in place of an object, and a time that can't be read each give an
    // empty batch and no exception.
    EXPECT_TRUE(LocalPushNotificationsBase::Deserialise("{ not json").empty());
    EXPECT_TRUE(LocalPushNotificationsBase::Deserialise(R"([1, 2])").empty());
    EXPECT_TRUE(
        LocalPushNotificationsBase::Deserialise(R"({ "1_a": { "Time": "soon" } })").empty());
}

TEST_F(Notifications, SchedulingOnALossOfFocusDrawsNothingFromTheGamesChance)
{
    StartAndAnswer(true);
    // Seeding twice makes the next number known in advance. If scheduling drew even one number in
    // between, the value after the return would differ.
    Random::Seed(5);
    const uint32_t expected = Random::Bits();
    Random::Seed(5);
    LeaveAndReturn();
    EXPECT_EQ(Random::Bits(), expected);

    std::set<std::string> ids;
    for (const Json& scheduled : Sent("schedule")) {
        ids.insert(AndroidPushNotifications::ReadIntent(scheduled["intent"].AsText()).second);
    }
    // A set drops duplicates, so four entries mean four different ids, made without the game's
    // random numbers.
    EXPECT_EQ(ids.size(), 4u);
}

} // namespace
