/*
 * Checks how analytics values are held against the column definitions that a server hands out. A
 * table of cases calls the fitting rule directly, and the fixture's tests run a game, feed column
 * rows straight to the validator's answer handlers, send an event and read what went out through
 * the watch. The rows have to be served before the event is added, since they decide what happens
 * to its values. The last test lets a local server refuse the real request and searches what the
 * game leaves on disk.
 */
#include "analytics/validator/EventValidator.h"
#include "analytics/schemas/GameSchemas.h"
#include "analytics/schemas/Record.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/security/Compression.h"
#include "engine/base/Files.h"
#include "support/AnalyticsWatch.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

#include <cmath>

using namespace VXAnalytics;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using VXCore::JsonValue;
using VXCore::Zuvadiri;

namespace {

using MarkSchema = Record<"test_mark", Key::AppActionContext, Key::GameItemValue>;

// One row of the table below: a column's type word and length, a value, and whether the value may
// go into that column.
struct Fit {
    const char* type;
    int length;
    JsonValue value;
    bool fits;
};

TEST(EventValidatorFit, FollowsTheColumnsTypeWordAndLength)
{
    const std::string longest(64, 'a');
    // The C++ type of a value counts as well as its size: a timestamp takes a 64-bit 5 but not an
    // int 5, and an integer column refuses 2.0f although it is whole. The accented word is five
    // bytes long, far below 64, and is still refused. For numeric the length does not limit the
    // whole digits: with 3, 1000 fits while 1.2345f does not.
    const Fit cases[] = {
        { "varchar", 64, longest, true },
        { "varchar", 64, longest + "a", false },
        { "varchar", 64, "caf\xc3\xa9", false },
        { "varchar", 64, 5, false },
        { "varchar", 0, "a", false },
        { "Boolean", 0, true, true },
        { "boolean", 0, 1, false },
        { "integer", 0, int64_t { 1 } << 40, true },
        { "bigint", 0, 3, true },
        { "integer", 0, 2.0f, false },
        { "timestamp", 0, int64_t { 5 }, true },
        { "timestamp", 0, 5, false },
        { "float", 0, std::nanf(""), false },
        { "double", 0, std::numeric_limits<double>::infinity(), false },
        { "double", 0, int64_t { 5 }, true },
        { "float", 0, 0.25, true },
        { "float", 0, "0.25", false },
        { "numeric", 3, 12.5f, true },
        { "numeric", 3, 1.2345f, false },
        { "numeric", 3, 1000, true },
        { "numeric", 3, "-0.5", true },
        { "numeric", 3, 1e-5f, false },
        { "numeric", 0, "1,234.5", true },
        { "numeric", 0, "12a", false },
        { "numeric", 0, true, false },
        { "numeric", 0, "1e40", false },
        { "money", 0, 1, false },
    };
    for (const Fit& fit : cases) {
        // All cases share one test, so the message has to name the type, length and value of the
        // row that failed.
        EXPECT_EQ(EventValidator::Fits({ "key", fit.type, fit.length }, fit.value), fit.fits)
            << fit.type << "(" << fit.length << ") " << fit.value.ToString();
    }
}

class Validating : public GameTest {
protected:
    static EventValidator& Validator()
    {
        // The cast is to a reference, so a validator of another class throws std::bad_cast here
        // instead of yielding a null pointer.
        return dynamic_cast<EventValidator&>(*Zuvadiri::Analytics()->EventValidator());
    }

    // Hands the rows to the success handler as if the server had answered. They are pasted
    // unchanged into the JSON array, so a caller with several rows writes the commas between them.
    static void Serve(std::string_view rows)
    {
        Validator().OnEventSuccess(fmt::format(R"({{ "parameters": [{}] }})", rows));
    }

    AnalyticsWatch m_sent;
};

TEST_F(Validating, LeavesOutAValueThatDoesNotFitAndReportsIt)
{
    StartGame();
    ASSERT_TRUE(Validator().IsInitialized());
    // The first of two rows for one field wins. "too long" has 8 characters, so it is refused by
    // the length of 4, while the 400 of the second row would have let it through.
    Serve(R"({ "field": "app_action_context", "dataType": "varchar", "length": 4 },
        { "field": "app_action_context", "dataType": "varchar", "length": 400 })");
    Zuvadiri::Analytics()->AddEvent(MarkSchema("too long", 3));
    EXPECT_EQ(m_log.TakeErrors("Duplicate field 'app_action_context' detected."), 1);

    // A refused value goes out as the text "null", and the event's other value still arrives.
    EXPECT_THAT(m_sent.Values("test_mark", "app_action_context"), ElementsAre("null"));
    EXPECT_THAT(m_sent.Values("test_mark", "game_item_value"), ElementsAre("3"));
    const auto errors = m_sent.Named("event_info_error");
    ASSERT_EQ(errors.size(), 1u);
    const VXCore::Hashtable& error = errors[0];
    EXPECT_EQ(error.Get("app_action_context"), "app_action_context");
    EXPECT_EQ(error.Get("app_action_type"), "varchar(4)");
    EXPECT_EQ(error.Get("app_action_body"), "too long");
    EXPECT_EQ(error.Get("app_action_id"), "test_mark");
    EXPECT_EQ(error.Get("event_join_id").ToString().size(), 36u);
    // The report quotes the event with the value as it was before "null" took its place.
    EXPECT_THAT(
        error.Get("very_long_string").ToString(), HasSubstr(R"("app_action_context":"too long")"));
}

TEST_F(Validating, QuotesTheFirstCharactersOfALongRefusedValueWhole)
{
    StartGame();
    Serve(R"({ "field": "app_action_context", "dataType": "varchar", "length": 400 })");
    std::string accented;
    for (int letter = 0; letter < 300; ++letter) {
        // Each letter is two bytes in UTF-8, so the 300 letters make 600 bytes.
        accented += "\xc3\xa9";
    }
    Zuvadiri::Analytics()->AddEvent(MarkSchema(accented, 3));

    const auto errors = m_sent.Named("event_info_error");
    ASSERT_EQ(errors.size(), 1u);
    // The quote is cut after 256 characters, not bytes: 256 letters are 512 bytes here. A cut that
    // counted bytes would keep just 128 of them.
    EXPECT_EQ(errors[0].Get("app_action_body"), accented.substr(0, 256 * 2));
}

// Three useless answers, one without a parameters list, one that is not JSON and one plain
// failure, log an error each and leave the earlier columns in force.
TEST_F(Validating, KeepsItsColumnsThroughAnswersThatHoldNone)
{
    StartGame();
    Serve(R"({ "field": "app_action_context", "dataType": "varchar", "length": 4 })");
    Validator().OnEventSuccess(R"({ "columns": [] })");
    Validator().OnEventSuccess("<html>");
    Validator().OnEventError("HTTP 500");
    EXPECT_EQ(m_log.TakeErrors("parameters list is null"), 1);
    EXPECT_EQ(m_log.TakeErrors("or data is null"), 1);
    EXPECT_EQ(m_log.TakeErrors("Failed to load parameter definitions from server: HTTP 500"), 1);

    Zuvadiri::Analytics()->AddEvent(MarkSchema("too long", 3));
    EXPECT_THAT(m_sent.Values("test_mark", "app_action_context"), ElementsAre("null"));

    // Cleanup does drop the columns, so the same text now passes. The watch still holds the first
    // event, hence two values in the list.
    Validator().Cleanup();
    Zuvadiri::Analytics()->AddEvent(MarkSchema("too long", 3));
    EXPECT_THAT(m_sent.Values("test_mark", "app_action_context"), ElementsAre("null", "too long"));
}

// The event's schema does not name game_info_id; it comes with the common values. Its 8 characters
// exceed the 3 allowed, so it is sent as "null", but the refusal is logged without an
// event_info_error.
TEST_F(Validating, ACommonValueThatDoesNotFitIsOnlyLogged)
{
    StartGame();
    Serve(R"({ "field": "game_info_id", "dataType": "varchar", "length": 3 })");
    Zuvadiri::Analytics()->AddEvent(MarkSchema("fine", 1));
    EXPECT_EQ(m_log.TakeErrors("invalid parameter in BaseSchema: game_info_id -> 'kestrove'"), 1);
    EXPECT_THAT(m_sent.Values("test_mark", "game_info_id"), ElementsAre("null"));
    EXPECT_THAT(m_sent.Named("event_info_error"), IsEmpty());
}

TEST_F(Validating, TheShippedColumnsTakeEveryKeyThatTheGameSends)
{
    Boot();
    const std::optional<ParameterDefinitions> shipped =
        EventValidator::GetBakedParameterDefinitions();
    ASSERT_TRUE(shipped);
    for (const char* key : { "event_info_created", "game_session_id", "generic_string_4",
             "app_ad_competitors_auction_result_json", "app_attribution_cummulative" }) {
        EXPECT_TRUE(shipped->TryGetParameterDefinition(key)) << key;
    }
    // A varchar column of length 0 refuses even "a", as the table of cases shows, so a shipped row
    // without a length would blank its field.
    for (const ParameterDefinition& row : shipped->GetParameters()) {
        EXPECT_TRUE(row.dataType != "varchar" || row.length > 0) << row.field;
    }
}

TEST_F(Validating, ThePassPhraseGoesOnlyIntoTheRequestsHeader)
{
    const std::string phrase = "Ahs7Kd0PqLmZx3VbN8rTy2WcE5uJo1GfHi4Sa6Dk9Lq0";
    LoopbackServer server;
    // A refusal keeps the request for the next run.
    server.On("/get_analytics_parameter", { .body = "busy", .status = 503 });
    server.On("/get_country", { .body = R"({ "country": "US" })" });
    server.On("/", { .body = "{}" });
    WriteServices(fmt::format(
        R"({{ "server": "{}", "analyticsPassPhrase": "{}" }})", server.Url("/"), phrase));
    StartGame();
    // The request is sent while the game steps, so the test has to wait until the server has seen
    // it before judging its header.
    ASSERT_TRUE(StepUntilAnswered([&] {
        const auto requests = server.GetRequests();
        return std::ranges::any_of(requests,
            [](const auto& request) { return request.target == "/get_analytics_parameter"; });
    }));
    for (const LoopbackServer::Request& request : server.GetRequests()) {
        if (request.target == "/get_analytics_parameter") {
            EXPECT_EQ(request.headers.at("password"), phrase);
        }
    }
    // The refusal must have been handled before the cache is read, as it is what keeps the
    // request.
    ASSERT_TRUE(
        StepUntilAnswered([&] { return m_log.Saw("Failed to load parameter definitions"); }));
    EXPECT_EQ(m_log.TakeErrors("Failed to load parameter definitions from server"), 1);
    Engine::Get().SetFocus(false);
    const std::string cache =
        Files::Read(m_data.Path() / "core_requests_cache.dat.gz").value_or("");
    // Skips the four length bytes that stand before the gzip data. The minimum keeps substr from
    // throwing when the file is missing or shorter than that.
    const std::string unpacked =
        VXCore::Compression::GUnzip(cache.substr(std::min<size_t>(4, cache.size()))).value_or("");
    // Shows that the cache was really unpacked and holds the request; without this, the next check
    // would also pass on empty text.
    EXPECT_THAT(unpacked, HasSubstr("get_analytics_parameter"));
    EXPECT_THAT(unpacked, Not(HasSubstr(phrase)));
    EXPECT_THAT(Files::Read(m_data.Path() / "logs/game.log").value_or(""), Not(HasSubstr(phrase)));
    EXPECT_FALSE(m_log.Saw(phrase));
}

} // namespace
