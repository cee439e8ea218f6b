/*
 * Notes the calls made to the analytics, attribution, social and review services in the outbox,
 * and makes up their answers. Start, AttributeAndOpenStore and the review steps record first and
 * then post an answer to the mailbox, while LocalSocial::Initialise only posts.
 * LocalAttribution::Log goes to the game's log instead of the outbox.
 */
#include "platform/local/services/RecordingServices.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr int STATUS_OK = 200;

Json ToJson(const TextMap& map)
{
    Json object = Json::Object();
    for (const auto& [name, value] : map) {
        object.Set(name, value);
    }
    return object;
}

std::vector<Json::Member> DescribePromotion(
    const std::string& appId, const std::string& campaign, const TextMap& parameters)
{
    return { { "appId", appId }, { "campaign", campaign }, { "parameters", ToJson(parameters) } };
}

} // namespace

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    Record("user_property", { { "name", name }, { "value", value } });
}

void LocalAnalytics::LogEvent(std::string_view name, const Json& parameters)
{
    Record("event", { { "name", name }, { "parameters", parameters } });
}

// The first argument is left unnamed and goes into no record. The user id is made here, so
// GetUserId is empty until then; a device id of "ab12" would give "local-ab12".
void LocalAttribution::Initialise(const std::string&, const std::string& appId)
{
    m_userId = "local-" + m_device.Describe().uniqueId;
    Record("initialise", { { "appId", appId } });
}

void LocalAttribution::SetCustomerUserId(const std::string& id)
{
    Record("customer_user_id", { { "id", id } });
}

void LocalAttribution::Start()
{
    // The switch is noted as it stands now, so EnableTcfDataCollection must come earlier to show
    // in this record.
    Record("start", { { "collectsTcfData", m_collectsTcfData } });
    m_mailbox.Post([this] { RequestAnswered.Send(STATUS_OK); });
    m_mailbox.Post([this] { ConversionDataSucceeded.Send(R"({"af_status":"Organic"})"); });
}

void LocalAttribution::SendEvent(const std::string& name, const TextMap& values)
{
    Record("event", { { "name", name }, { "parameters", ToJson(values) } });
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters)
{
    Record("ad_revenue",
        { { "network", revenue.monetizationNetwork },
            { "mediation", EnumName(revenue.mediationNetwork) }, { "currency", revenue.currency },
            { "revenue", revenue.revenue }, { "parameters", ToJson(parameters) } });
}

void LocalAttribution::AttributeAndOpenStore(
    const std::string& appId, const std::string& campaign, const TextMap& parameters)
{
    Record("cross_promotion_click", DescribePromotion(appId, campaign, parameters));
    m_mailbox.Post([this, appId] { OpenStoreLinkGenerated.Send("market://details?id=" + appId); });
}

void LocalAttribution::RecordCrossPromoteImpression(
    const std::string& appId, const std::string& campaign, const TextMap& parameters)
{
    Record("cross_promotion_impression", DescribePromotion(appId, campaign, parameters));
}

void LocalAttribution::Log(std::string_view tag, std::string_view message)
{
    if (m_isDebugLogging) {
        Log::Info("Attribution {}: {}", tag, message);
    }
}

void LocalSocial::Initialise(Callback done)
{
    m_mailbox.Post([this, done = std::move(done)] {
        // IsInitialised turns true when the post runs, just before `done`.
        m_isInitialised = true;
        CallIfSet(done);
    });
}

void LocalSocial::LogAppEvent(
    const std::string& name, std::optional<float> valueToSum, const Json& parameters)
{
    // A missing sum is noted as JSON null, which keeps it apart from a real 0.
    Record("event",
        { { "name", name }, { "valueToSum", valueToSum ? Json(*valueToSum) : Json() },
            { "parameters", parameters } });
}

void LocalReview::Answer(std::string_view step, ReviewError errorOfStep, Done done)
{
    Record(step);
    // With scriptedError at LAUNCH_FAILED, Request still answers NONE and Launch answers
    // LAUNCH_FAILED. The value is read now, so a later change does not alter an answer already
    // posted.
    const ReviewError error = scriptedError == errorOfStep ? errorOfStep : ReviewError::NONE;
    m_mailbox.Post([error, done = std::move(done)] { CallIfSet(done, error); });
}

} // namespace platform
