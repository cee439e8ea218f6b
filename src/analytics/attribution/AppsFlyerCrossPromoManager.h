#pragma once

#include "core/facade/AttributionAccess.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VXAttribution {

/// A promotion of another of the maker's games, read from its campaign link.
struct CrossPromoAttributionInfo {
    /// The link's query parameters: a name up to "=", a value up to "&", "|" or white space.
    static constexpr std::string_view CAMPAIGN_PARAMS_PATTERN = R"((?:\?|&)([^=]*)=([^&|\s]*))";
    static constexpr std::string_view PROVIDER_FILL_PARAM1 = "af_adset_id";
    static constexpr std::string_view PROVIDER_FILL_PARAM2 = "af_adset";
    static constexpr std::string_view PROVIDER_FILL_VALUE = "paid";
    static constexpr std::string_view PROVIDER_NO_FILL_VALUE = "no_fill";
    static constexpr std::string_view AD_UNIQUE_ID_PARAM = "af_sub2";
    static constexpr std::string_view AD_IMPRESSION_COUNT_PARAM = "af_sub3";
    static constexpr std::string_view COST_VALUE_PARAM = "af_cost_value";
    static constexpr std::string_view COST_MODEL_PARAM = "af_cost_model";
    static constexpr std::string_view COST_MODEL_CPI_VALUE = "CPI";
    static constexpr std::string_view HASHED_ADID_PARAM = "md5_android_id";

    CrossPromoAttributionInfo(std::string appId, std::string campaign)
        : AppId(std::move(appId))
        , Campaign(std::move(campaign))
    {
    }

    /// None, and logged, for a link that is not the attribution service's.
    static std::unique_ptr<CrossPromoAttributionInfo> GetInfoFromCampaignUrl(
        std::string_view campaignUrl, std::string_view campaignId);

    void SetParameter(std::string_view name, std::string_view value);
    void SetVendorId();
    void SetHasProviderFill(bool hasFill);
    void SetAdUniqueId(std::string_view id);
    void SetAdImpressionCount(int count);
    /// In US dollars.
    void SetCampaignCost(float cost);
    std::string ToString() const;

    std::string AppId;
    std::string Campaign;
    std::map<std::string, std::string> Params;
};

/// Hands clicks on, and impressions of, cross promotions to the attribution service. Made when the
/// service is started.
class AppsFlyerCrossPromoManager : public Tracked {
public:
    using ClickCallback = VXCore::CrossPromoClickCallback;

    AppsFlyerCrossPromoManager();

    /// The service opens the store. The callback hears at once; a link that comes later is only
    /// logged.
    void AttributeClick(const CrossPromoAttributionInfo* info, ClickCallback callback);
    void AttributeImpression(const CrossPromoAttributionInfo* info);

private:
    void OnOpenStoreLinkGenerated(const std::string& link);
    void CallBack(bool success, std::optional<std::string> link);

    ClickCallback m_clickAttributionCallback;
};

} // namespace VXAttribution
