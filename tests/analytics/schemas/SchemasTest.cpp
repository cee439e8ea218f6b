/*
 * Checks that the schemas put each argument under its own key, stamp their times and leave out
 * what the validator refuses. Describe turns a schema into one line of text without the keys that
 * a plain event also carries, so that whole events can be compared as strings. Building a schema
 * draws on shared state such as the stage source, the clock and the validator, so a test sets
 * these up before it makes the events it compares.
 */
#include "analytics/manager/AnalyticsManager.h"
#include "analytics/schemas/AdSchemas.h"
#include "analytics/schemas/AppSchemas.h"
#include "analytics/schemas/GameSchemas.h"
#include "analytics/schemas/StageStatus.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/project/EmbededVersion.h"
#include "core/time/TimeUtils.h"
#include "engine/base/Time.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

using namespace VXAnalytics;
using namespace VXCore;

namespace {

class Schemas : public GameTest {
protected:
    /// "name key=value ..." for the values that not every event carries.
    static std::string Describe(BaseSchema&& schema)
    {
        // A plain event serves as the list of common keys. Only the keys are compared, so a common
        // key is left out even if this schema gives it another value.
        const Hashtable common = SurveyShowedSchema().GetDataHastable();
        std::string text = schema.EventName();
        // The expected texts list the keys in alphabetical order, so they rely on the table being
        // walked in that order.
        for (const auto& [key, value] : schema.GetDataHastable()) {
            if (!common.contains(key)) {
                text += " " + key + "=" + value.ToString();
            }
        }
        return text;
    }
};

TEST_F(Schemas, PutTheirArgumentsUnderTheRightKeys)
{
    using Currency = CurrencyTransactionSchema::CurrencyType;
    using State = GameLevelProgressSchema::ProgressState;
    // Both progress events below are given 90 and 8, but only the FAIL event with an id carries
    // them, as app_play_time and app_ad_time.
    Boot();
    // Four different numbers show which pair an event took: the interstitial opportunity carries 4
    // and 3, while the reward and the impression carry 2 and 1 along with "during".
    StageStatus::Source = [] { return StageStatus { 4, 3, 2, 1, true }; };
    // An argument passed as none leaves its key out altogether, and doesn't send an empty value.
    const std::nullopt_t none = std::nullopt;

    // Some values change on the way. The score 0.0625 is rounded to three decimals and becomes
    // 0.063. The load time of 3,000,000,000 is above 2,147,483,647, the largest 32-bit integer,
    // and is sent as -1. A bool is written as True with a capital.
    const std::pair<std::string, std::string> cases[] = {
        { Describe(CurrencyTransactionSchema(Currency::SOFT, "gem", -5, 7, "hat")),
            "currency_transaction game_currency_adjustment=-5 game_currency_balance=7 "
            "game_currency_context=hat game_currency_type=soft_currency_gem" },
        { Describe(BankTransactionSchema("deposit", 5, 12, none, "tip")),
            "bank_transaction app_action_context=tip app_action_value=5 game_currency_balance=12 "
            "game_currency_type=deposit" },
        { Describe(GameLevelProgressSchema(2, 1, State::QUIT, 3, "", 90, 8)),
            "game_level_progress game_level_value=2 game_stage_context=quit game_stage_count=3 "
            "game_stage_value=1" },
        { Describe(GameLevelProgressSchema(2, 1, State::FAIL, 3, "x", 90, 8)),
            "game_level_progress app_ad_time=8 app_frame_rate=0 app_play_time=90 "
            "game_level_value=2 game_stage_context=fail game_stage_count=3 game_stage_id=x "
            "game_stage_value=1" },
        { Describe(AdRewardSchema("MAX", "hub")),
            "ad_reward app_ad_context=MAX app_ad_location=hub game_level_value=2 "
            "game_stage_context=during game_stage_value=1" },
        { Describe(AdInterstitialOpportunitySchema(none, 0.0625, 2)),
            "ad_interstitial_opportunity app_ad_player_score=0.063 app_ad_threshold_value=2 "
            "game_level_value=4 game_stage_value=3" },
        { Describe(AdImpressionUnifiedSchema("paid", "", none, none, none, none, none, 0.5, "", "",
              "", "", "", "", 3'000'000'000, "", "", none)),
            "ad_impression_unified app_ad_competitor_best_bid=0.5 app_ad_load_time=-1 "
            "app_ad_type=paid game_level_value=2 game_stage_context=during game_stage_value=1" },
        { Describe(PushNotificationPushVerified("1", 60, "Hello", "m", true, "tap")),
            "game_push_verified app_action_body=Hello app_action_context=m app_action_duration=60 "
            "app_action_id=1 app_action_type=tap app_action_verified=True" },
        { Describe(TenjinConversionSchema("hat")), "tenjin_conversion app_attribution_type=hat" },
        { Describe(EventValidationTestSchema("a", 1.5f)),
            "event_validation_test generic_float_0=1.5 generic_string_0=a" },
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong event.
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(Schemas, GameOverStatsSetEachParameterByItsOwnName)
{
    Boot();
    // The arguments become the level id, the level value, a value that is left out, and the stage
    // value.
    GameOverStatsSchema stats("shop", 2, std::nullopt, 1);
    stats.SetGameStageOutcome(GameOverStatsSchema::CompletedStatus::RETRY);
    stats.SetGameStageItem("item");
    stats.SetGameLevelContext("level context");
    stats.SetGameStageContext("stage context");
    stats.SetGameStageEnvObjectID("env id");
    stats.SetGameStageEnvObjectType("env type");
    stats.SetGameStagePlayerObjectID("player id");
    stats.SetGameStagePlayerObjectType("player type");
    stats.SetGameStageRewardID("reward id");
    stats.SetGameStageRewardType("reward type");
    stats.SetGameLevelType("level type");
    stats.SetGameStageType("stage type");
    // The whole numbers set from here on run from 1 to 8 without a repeat, so two setters with
    // swapped keys would show in the text.
    stats.SetGameStagePlayerObjectHealth(1);
    stats.SetGameStageCount(2);
    stats.SetGameStageScore(3);
    stats.SetGameStagePlayerObjectCount(4);
    stats.SetGameStageEnvObjectCount(5);
    stats.SetGameStagePosition(6);
    stats.SetGameStageRewardUsed(true);
    // Too large for 32 bits, so the duration has to be kept as a 64-bit number. It must arrive in
    // full, unlike the load time in the test above.
    stats.SetGameStageDuration(5'000'000'000);
    stats.SetGameStageProgression(0.5f);
    stats.SetGameStageDistance(2.5f);
    // A parameter that was never set reads as 0.
    EXPECT_EQ(stats.GameStageEnvObjectHealth(), 0);
    // Health and damage of the env object are set by key here, and the getters must find them
    // under the same keys.
    stats.SetDictValue<Key::GameStageEnvObjectHealth>(7);
    stats.SetDictValue<Key::GameStageEnvObjectDamage>(8);
    EXPECT_EQ(stats.GameStageEnvObjectHealth(), 7);
    EXPECT_EQ(stats.GameStageEnvObjectDamage(), 8);
    // The getters are checked before this line because stats is given away here.
    EXPECT_EQ(Describe(std::move(stats)),
        "game_over_stats game_level_context=level context game_level_id=shop "
        "game_level_type=level type game_level_value=2 game_stage_context=stage context "
        "game_stage_count=2 game_stage_distance=2.5 game_stage_duration=5000000000 "
        "game_stage_env_object_count=5 game_stage_env_object_damage=8 "
        "game_stage_env_object_health=7 game_stage_env_object_id=env id "
        "game_stage_env_object_type=env type game_stage_item=item game_stage_outcome=retry "
        "game_stage_player_object_count=4 game_stage_player_object_health=1 "
        "game_stage_player_object_id=player id game_stage_player_object_type=player type "
        "game_stage_position=6 game_stage_progression=0.5 game_stage_reward_id=reward id "
        "game_stage_reward_type=reward type game_stage_reward_used=True game_stage_score=3 "
        "game_stage_type=stage type game_stage_value=1");
}

TEST_F(Schemas, AreStampedWhenMadeAndAgainWhenSent)
{
    Boot();
    // Read right before the event is made, as the creation stamp must equal it exactly. No step
    // may come between the two.
    const int64_t made = Time::EpochMilliseconds();
    GenericEvent event(1, 2);
    event.SetEventName("sale");
    // The second name replaces the first in the log message below, but the key for a join stays
    // with the first, "sale".
    event.SetEventName("big_sale");
    event.SetIntParam(4, 7);
    // Index 4 is accepted and 5 is not: the value is logged and dropped.
    event.SetIntParam(5, 8);
    // A missing string is reported as an error together with the event's current name and the key.
    event.SetStringParam(0, std::nullopt);
    EXPECT_EQ(m_log.TakeErrors("unhandled index: [5] param: 8"), 1);
    EXPECT_EQ(m_log.TakeErrors("null object was passed: big_sale -> generic_string_0"), 1);
    // Waiting does two things: the clock moves on, so that the times of making and sending differ,
    // and the network time becomes known.
    ASSERT_TRUE(StepUntil([] { return TimeUtils::GetEpochTimeMillsNTP().has_value(); }));

    const Hashtable data = event.GetDataHastable();
    EXPECT_EQ(event.GetUniqueKeyForJoin(), "sale");
    EXPECT_EQ(data.Get("generic_int_4"), 7);
    EXPECT_EQ(data.Get("event_info_created"), made);
    // The submission stamp is the time of GetDataHastable, not that of the constructor.
    EXPECT_EQ(data.Get("event_info_submitted"), Time::EpochMilliseconds());
    // No network time was known when this event was made, and it isn't filled in afterwards. The
    // event made two lines below does carry one.
    EXPECT_FALSE(data.contains("event_info_created_ntp"));
    EXPECT_FALSE(data.contains("event_join_id"));
    EXPECT_TRUE(SurveyShowedSchema().GetDataHastable().contains("event_info_created_ntp"));
}

TEST_F(Schemas, CarryTheOneAppVersionThatTheSavesAndTheUpdateCheckCarry)
{
    Boot();
    const std::string version(EmbededVersion::Version);
    EXPECT_EQ(SurveyShowedSchema().GetDataHastable().Get("game_device_version"), version);
    // Writes the record that is read back from the preferences below, so it has to come first.
    Zuvadiri::Core()->SaveBucketData();
    const Json record =
        Json::Parse(platform::LocalPlatform::Get().Preferences().GetString("BUCKET_USE_STATS"));
    EXPECT_EQ(record["version"].AsText(), version);
    // The third place that must hold the same version, after the event and the saved record.
    EXPECT_EQ(Zuvadiri::Core()->GetString("current_install_version", ""), version);
}

TEST_F(Schemas, KeepARefusedValueOutOfWhatIsSent)
{
    // Notes the event's name for each key it is asked about, and refuses a single key,
    // game_item_value.
    struct Refuser : Tracked, IEventValidator {
        bool IsValidEvent(
            std::string_view key, const BaseSchema& schema, const std::string&) override
        {
            namesSeen[std::string(key)] = schema.EventName();
            return key != "game_item_value";
        }
        void Cleanup() override { }

        std::map<std::string, std::string> namesSeen;
    } refuser;
    AnalyticsManager manager;
    // The first filling holds, so this validator stands in for that of start-up.
    Zuvadiri::InitialiseAnalyticsZuvadiri(&manager, &refuser);
    Boot();

    GameItemSchema item("hat", 2, "shop");
    EXPECT_EQ(refuser.namesSeen["game_session_id"], "");
    // The schema already has its own name when its arguments are judged, so a validator can decide
    // by event.
    EXPECT_EQ(refuser.namesSeen["game_item_value"], "game_item");
    // The refused value stays in the raw data and is missing only from the text of what is sent,
    // checked next.
    EXPECT_EQ(item.GetRawData().Get("game_item_value"), 2);
    EXPECT_EQ(Describe(std::move(item)), "game_item game_item_context=shop game_item_type=hat");
}

} // namespace
