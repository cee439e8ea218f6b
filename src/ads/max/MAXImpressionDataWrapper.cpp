/*
 * Holds what is known of one ad and turns it into the JSON text, the core impression record and
 * the analytics event. StartLoad() and AdLoaded() mark the two ends of a load, and their times
 * give the load duration. The ad info stored by AdLoaded() or AdPaid() is what makes the record
 * count as loaded, and the outputs check for it first. GetJsonRepresentation() feeds the auction
 * text, which in turn goes into the event.
 */
#include "ads/max/MAXImpressionDataWrapper.h"

#include "ads/max/AdsProviderMAX.h"
#include "ads/shared/AdsContext.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/security/Guid.h"
#include "core/time/TimeUtils.h"

#include <fmt/core.h>

using namespace VXCore;

namespace VXAds {

// The match is exact and case-sensitive; a name outside these four gives no value rather than a
// default.
OptionalText MAXImpressionDataWrapper::GetAdFormatStandard(std::string_view format)
{
    if (format == "INTER") {
        return "interstitial";
    }
    if (format == "REWARDED") {
        return "reward";
    }
    if (format == "BANNER" || format == "LEADER") {
        return "banner";
    }
    return std::nullopt;
}

// The info of an earlier load stays in place, so a record can be loading and loaded at once.
void MAXImpressionDataWrapper::StartLoad()
{
    m_loading = true;
    m_loadStartTime = TimeUtils::GetEpochTimeMills();
}

// A new id for each load tells two ads of the same unit apart. AdPaid() replaces the info but
// keeps this id, so the loaded and paid reports of one ad match.
void MAXImpressionDataWrapper::AdLoaded(const platform::AdInfo& info)
{
    m_impressionData = info;
    m_adUniqueId = Guid::NewGuid();
    m_loading = false;
    m_loadedTime = TimeUtils::GetEpochTimeMills();
}

void MAXImpressionDataWrapper::OnApplicationPause(bool paused)
{
    const int64_t now = TimeUtils::GetEpochTimeMills();
    if (paused) {
        m_lastPauseTime = now;
    } else if (m_loading && m_lastPauseTime > 0) {
        // Moves the start forward by the time spent paused. A load begun at 1000, paused at 4000
        // and resumed at 9000 gets the start 6000; loaded at 10000 it took 4000, which is 3000
        // before the pause and 1000 after. If the load began during the pause, only the time since
        // its own start is taken off, or the start would land in the future.
        m_loadStartTime += now - std::max(m_lastPauseTime, m_loadStartTime);
    }
}

std::optional<double> MAXImpressionDataWrapper::GetRevenue() const
{
    return m_impressionData ? std::optional(m_impressionData->revenue) : std::nullopt;
}

std::optional<int64_t> MAXImpressionDataWrapper::GetLoadDuration() const
{
    // A record that was never started has a start of 0. During a reload the loaded time is still
    // that of the previous ad: loaded at 5000 and restarted at 8000, there is no duration until
    // AdLoaded() runs again.
    if (m_loadStartTime <= 0 || m_loadStartTime >= m_loadedTime) {
        return std::nullopt;
    }
    return m_loadedTime - m_loadStartTime;
}

// The country code comes from the mediation configuration at the time of the call, not from the
// ad. If encoding fails, the result is an empty string.
std::string MAXImpressionDataWrapper::GetJsonRepresentation() const
{
    if (!m_impressionData) {
        return "{\"Error\": \"Mediator Json Empty for IronSource\"}";
    }
    const platform::AdInfo& info = *m_impressionData;
    const Hashtable table {
        { "ad_unit_identifier", info.adUnitIdentifier },
        { "ad_format", info.adFormat },
        { "creative_identifier", info.creativeIdentifier },
        { "network_name", info.networkName },
        { "network_placement", info.networkPlacement },
        { "placement", info.placement },
        { "revenue", info.revenue },
        { "revenue_precision", info.revenuePrecision },
        { "country_code", platform::Get().Ads().GetConfiguration().countryCode },
    };
    return JsonSerializer::JsonEncode(table).value_or("");
}

CoreCompetitorImpressionData MAXImpressionDataWrapper::GetCompetitorImpressionData() const
{
    CoreCompetitorImpressionData data = m_competitorImpressionData;
    // Only the JSON is filled in, and only in the copy; the best bid and the competitor's name
    // stay as they were set.
    if (data.allCompetitorsAuctionResultJson.empty()) {
        data.allCompetitorsAuctionResultJson = "{\"MAX\":" + GetJsonRepresentation() + "}";
    }
    return data;
}

std::string MAXImpressionDataWrapper::ReturnAllCompetitorsAuctionResultJson() const
{
    const std::string json = GetCompetitorImpressionData().allCompetitorsAuctionResultJson;
    // The whole text is replaced, since cutting it to length would leave broken JSON.
    if (std::ssize(json) > GetMediatorJsonMaxCount()) {
        return "{\"Error\": \"Json Size Too Big, Size: " + ToText(json.size()) + " For MAX \"}";
    }
    return json;
}

std::optional<CoreMediatorImpressionData> MAXImpressionDataWrapper::ToCoreImpressionData(
    AdFormat format) const
{
    if (!m_impressionData) {
        return std::nullopt;
    }
    // The identifier here is the one drawn by AdLoaded(), while the JSON carries the service's own
    // ad unit id.
    return CoreMediatorImpressionData {
        .adUnitIdentifier = m_adUniqueId,
        .adFormat = format,
        .adFormatStandard = GetAdFormatStandard(m_impressionData->adFormat),
        .adFormatFromProvider = m_impressionData->adFormat,
        .revenue = m_impressionData->revenue,
        .jsonRepresentation = GetJsonRepresentation(),
        .mediatorName = AdsProviderMAX::PROVIDER_NAME,
        .adNetworkName = m_impressionData->networkName,
        .adNetworkPlacementID = std::nullopt,
        .adSegmentName = std::nullopt,
    };
}

void MAXImpressionDataWrapper::SendCustomImpressionData(Report report) const
{
    constexpr std::string_view SCHEMA_NAME = "AdImpressionUnifiedSchema";
    LogAds("MAX - SendCustomImpressionData() type of T: {0}", SCHEMA_NAME);
    // An ad that fails before it was ever loaded has no info, so even an ERROR report sends
    // nothing.
    if (!m_impressionData) {
        Debugger::Error("MAX - Impression data is null");
        return;
    }
    const platform::AdInfo& info = *m_impressionData;
    const CoreCompetitorImpressionData competitors = GetCompetitorImpressionData();
    VXAnalytics::AdImpressionUnifiedSchema schema(Strings::ToLower(EnumName(report)),
        AdsProviderMAX::PROVIDER_NAME, info.adUnitIdentifier, std::nullopt,
        GetAdFormatStandard(info.adFormat), m_adImpressionLocation, GetRevenue(),
        competitors.competitorBestBid, competitors.competitorName,
        ReturnAllCompetitorsAuctionResultJson(), info.networkName, info.networkPlacement,
        m_adUniqueId, info.creativeIdentifier, GetLoadDuration(), "", "", std::nullopt);
    LogAds("MAX - SendCustomImpressionData() adImpressionSchema type: {0}", SCHEMA_NAME);
    Zuvadiri::Analytics()->AddEvent(schema);
    // The event has to be added before the flushes, or they would go out without it. LOADED and
    // ERROR reports trigger no flush here.
    if (report == Report::PAID) {
        Zuvadiri::Analytics()->FlushSession();
        Zuvadiri::Core()->FlushServerQueueAndCache();
    }
}

} // namespace VXAds
