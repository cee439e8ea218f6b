/*
 * Reads a promoted game's id and parameters out of a campaign link, lets callers add device, fill
 * and cost values, and hands the result to the attribution service as a click or an impression.
 * The values meet in the one Params map, where a later value replaces an earlier one of the same
 * name. For a click the manager holds one callback and empties its slot before calling, so it runs
 * once at most.
 */
#include "analytics/attribution/AppsFlyerCrossPromoManager.h"

#include "analytics/attribution/AppsFlyerEventsListener.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/AttributionService.h"

#include <regex>

namespace VXAttribution {
namespace {

void Report(std::string_view text)
{
    Debugger::Log(text, SharedSystems::ATTRIBUTION);
}

/// The promoted app's id: all that follows the service's host up to the query.
const std::regex& AppIdPattern()
{
    static const std::regex pattern = [] {
        std::string host;
        for (const char letter : platform::AttributionService::LINK_HOST) {
            // A bare dot in a regular expression matches any character, so a host a.b would also
            // accept axb.
            if (letter == '.') {
                host += '\\';
            }
            host += letter;
        }
        return std::regex(host + "/([^?]+)");
    }();
    return pattern;
}

const std::regex& ParamsPattern()
{
    static const std::regex pattern { std::string(
        CrossPromoAttributionInfo::CAMPAIGN_PARAMS_PATTERN) };
    return pattern;
}

} // namespace

std::unique_ptr<CrossPromoAttributionInfo> CrossPromoAttributionInfo::GetInfoFromCampaignUrl(
    std::string_view campaignUrl, std::string_view campaignId)
{
    // The matches below keep iterators into this copy, so it has to outlive them.
    const std::string url(campaignUrl);
    std::smatch appId;
    // The id ends where the query starts: the host followed by /com.some.game?pid=x gives
    // com.some.game.
    const bool hasAppId = std::regex_search(url, appId, AppIdPattern());

    std::map<std::string, std::string> parameters;
    for (auto match = std::sregex_iterator(url.begin(), url.end(), ParamsPattern());
        match != std::sregex_iterator(); ++match) {
        // A name that occurs twice keeps its last value: ?c=1&pid=x&c=2 gives c as 2 and pid as x.
        parameters[(*match)[1].str()] = (*match)[2].str();
    }

    if (!hasAppId) {
        Debugger::Error("Failed to create cross promo attribute info from campaign url: " + url);
        return nullptr;
    }
    auto info =
        std::make_unique<CrossPromoAttributionInfo>(appId[1].str(), std::string(campaignId));
    // This replaces the whole map, so the device's id has to be set after it.
    info->Params = std::move(parameters);
    info->SetVendorId();
    return info;
}

void CrossPromoAttributionInfo::SetParameter(std::string_view name, std::string_view value)
{
    Params[std::string(name)] = value;
}

void CrossPromoAttributionInfo::SetVendorId()
{
    // A device without an id says "n/a", which must not be sent as if it were one.
    if (const std::string& id = platform::Get().Device().Describe().uniqueId; id != "n/a") {
        SetParameter(HASHED_ADID_PARAM, id);
    }
}

void CrossPromoAttributionInfo::SetHasProviderFill(bool hasFill)
{
    const std::string_view value = hasFill ? PROVIDER_FILL_VALUE : PROVIDER_NO_FILL_VALUE;
    SetParameter(PROVIDER_FILL_PARAM1, value);
    SetParameter(PROVIDER_FILL_PARAM2, value);
}

void CrossPromoAttributionInfo::SetAdUniqueId(std::string_view id)
{
    // An empty id leaves in place what the link itself may have given under that name.
    if (!id.empty()) {
        SetParameter(AD_UNIQUE_ID_PARAM, id);
    }
}

void CrossPromoAttributionInfo::SetAdImpressionCount(int count)
{
    SetParameter(AD_IMPRESSION_COUNT_PARAM, std::to_string(count));
}

void CrossPromoAttributionInfo::SetCampaignCost(float cost)
{
    SetParameter(COST_VALUE_PARAM, ToText(cost, "F8"));
    SetParameter(COST_MODEL_PARAM, COST_MODEL_CPI_VALUE);
}

std::string CrossPromoAttributionInfo::ToString() const
{
    std::string text = FormatText("appId: {0}, campaign: {1} params: [", AppId, Campaign);
    // The map is sorted by name, so the text does not depend on the order in which parameters were
    // set.
    for (const auto& [name, value] : Params) {
        text += FormatText(" \"{0}\": \"{1}\" ", name, value);
    }
    return text + "]";
}

AppsFlyerCrossPromoManager::AppsFlyerCrossPromoManager()
{
    Report("AppsFlyerCrossPromoManager initialised");
    AppsFlyerEventsListener::OnOpenStoreLinkGenerated.Subscribe(
        this, &AppsFlyerCrossPromoManager::OnOpenStoreLinkGenerated);
}

void AppsFlyerCrossPromoManager::AttributeClick(
    const CrossPromoAttributionInfo* info, ClickCallback callback)
{
    m_clickAttributionCallback = std::move(callback);
    if (!info) {
        CallBack(false, std::nullopt);
        return;
    }
    Report("AttributeClick() " + info->ToString());
    platform::Get().Attribution().AttributeAndOpenStore(info->AppId, info->Campaign, info->Params);
    // Reports success without a link, as nothing here waits for one. If the link arrived during
    // the call above, the callback has already been used and this does nothing.
    CallBack(true, std::nullopt);
}

void AppsFlyerCrossPromoManager::AttributeImpression(const CrossPromoAttributionInfo* info)
{
    if (info) {
        Report("AttributeImpression() " + info->ToString());
        platform::Get().Attribution().RecordCrossPromoteImpression(
            info->AppId, info->Campaign, info->Params);
    }
}

void AppsFlyerCrossPromoManager::OnOpenStoreLinkGenerated(const std::string& link)
{
    Report("OnOpenStoreLinkGenerated() link: " + link);
    // An empty link counts as a failure, for a callback that is still held.
    CallBack(!link.empty(), link);
}

void AppsFlyerCrossPromoManager::CallBack(bool success, std::optional<std::string> link)
{
    // Taken first, since the callback may attribute another click.
    if (ClickCallback callback = std::exchange(m_clickAttributionCallback, nullptr)) {
        callback(success, link);
    }
}

} // namespace VXAttribution
