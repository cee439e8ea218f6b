/*
 * Declares the events of ads and cross-promotion, largely as tables that pair an event name with
 * its keys in order. A table entry is a bare key, a key wrapped in IfSet, or a type with its own
 * Column, such as LimitedLoadTime, which changes the value before writing it. The four per-format
 * events build on AdSchema and so share its setters for details learnt later. Events that need
 * logic in their construction, or that read a value back, are classes instead.
 */
#pragma once

#include "analytics/schemas/Record.h"

// The events of ads and cross-promotion.

namespace VXAnalytics {

/// One interaction with an ad of some format.
class AdSchema : public ClosedSchema {
public:
    // The six interaction setters write different words under the same key, AppAdType, so one
    // event describes one interaction. An ad that is shown and then clicked needs an event for
    // each.
    void SetInteractionClicked() { SetDictValue<Key::AppAdType>("clicked"); }
    void SetInteractionShown() { SetDictValue<Key::AppAdType>("shown"); }
    void SetInteractionClosed() { SetDictValue<Key::AppAdType>("closed"); }
    void SetInteractionSkipped() { SetDictValue<Key::AppAdType>("skipped"); }
    void SetInteractionFailed() { SetDictValue<Key::AppAdType>("failed"); }
    void SetInteractionRewarded() { SetDictValue<Key::AppAdType>("rewarded"); }
    // In US dollars, as the key's text app_ad_bid_usd says.
    void SetBidUSD(float bid) { SetDictValue<Key::AppAdBid>(bid); }
    void SetAdProvider(const OptionalText& name) { SetDictValue<Key::AppAdProvider>(name); }
    // Goes through SetDictValueIfSet, unlike the provider above, because an ad may have no id.
    void SetAdUniqueID(const OptionalText& id) { SetDictValueIfSet<Key::AppAdUniqueID>(id); }
    void SetSimulated(bool isSimulated) { SetDictValue<Key::AppAdSimulation>(isSimulated); }
    void SetImpressionsCount(int count) { SetDictValue<Key::AppAdImpressionsCount>(count); }
    /// Kept only from 1 up.
    void SetStackCount(int count);

protected:
    using ClosedSchema::ClosedSchema;
};

// In these four the context is the mediator's name.
using AdInterstitialSchema = WithStageStatus<
    RecordOn<AdSchema, "ad_interstitial", Key::AppAdContext, IfSet<Key::AppAdLocation>>>;
using AdRewardSchema =
    WithStageStatus<RecordOn<AdSchema, "ad_reward", Key::AppAdContext, IfSet<Key::AppAdLocation>>>;
using AdBannerSchema = RecordOn<AdSchema, "ad_banner", Key::AppAdContext>;
using AdNativeSchema = RecordOn<AdSchema, "ad_native", Key::AppAdContext>;

// Has no WithStageStatus around it, unlike the interstitial and reward events, so its constructor
// adds the current level and stage itself.
class AdInterstitialOpportunitySchema : public AdSchema {
public:
    AdInterstitialOpportunitySchema(
        const OptionalText& location, double playerAdScore, double threshold);
};

/// A load time that does not fit 32 bits is sent as -1.
struct LimitedLoadTime { };

// Must stay above the first use of a table that lists LimitedLoadTime, because C++ does not allow
// a specialisation to be declared after the template has been instantiated for that type.
template <>
struct Column<LimitedLoadTime> {
    using Argument = std::optional<int64_t>;

    // The argument is optional, so the caller passes a missing time as it is and needs no check of
    // its own.
    static void Write(BaseSchema& schema, const Argument& time)
    {
        // An empty optional compares less than any number, so it takes the second branch and stays
        // empty. 2147483647 is kept, while 2147483648 becomes -1.
        schema.SetDictValueIfSet<Key::AppAdLoadTime>(time > INT32_MAX ? -1 : time);
    }
};

// clang-format off
using AdNoFillSchema = WithStageStatus<Record<"no_fill",
    IfSet<Key::AppAdUnitFormat>,
    IfSet<Key::AppAdRejectionCauseSystem>,
    IfSet<Key::AppAdRejectionCauseMediator>,
    IfSet<Key::AppAdLocation>>>;

using AdImpressionUnifiedSchema = WithStageStatus<Record<"ad_impression_unified",
    IfSet<Key::AppAdType>,
    IfSet<Key::AppAdContext>, // The mediator's name.
    IfSet<Key::AppAdUnitID>,
    IfSet<Key::AppAdUnitName>,
    IfSet<Key::AppAdUnitFormat>,
    IfSet<Key::AppAdLocation>,
    IfSet<Key::AppAdPublisherRevenue>, // The bid.
    IfSet<Key::AppAdCompetitorBestBid>,
    IfSet<Key::AppAdCompetitorBestMediatorName>,
    IfSet<Key::AppAdAllCompetitorsAuctionResultJson>,
    IfSet<Key::AppAdNetworkName>,
    IfSet<Key::AppAdNetworkPlacementID>,
    IfSet<Key::AppAdUniqueID>,
    IfSet<Key::AppCreativeID>,
    LimitedLoadTime,
    IfSet<Key::AppAdABGroup>,
    IfSet<Key::AppAdSegmentName>,
    IfSet<Key::AppAdLifetimeRevenue>>>;

using AdTouchesSchema = Record<"ad_touches",
    IfSet<Key::AppAdID>,
    IfSet<Key::AppAdUniqueID>,
    IfSet<Key::AppAdData>,
    Key::AppAdStageIndex,
    Key::AppAdPartitionIndex>;

using XPromoAdSchema = Record<"xpromo_impression",
    IfSet<Key::AppAdType>,
    IfSet<Key::AppAdUniqueID>,
    IfSet<Key::AppCreativeID>,
    IfSet<Key::AppCreativeTargetGameID>,
    IfSet<Key::AppCampaignID>,
    IfSet<Key::AppCampaignType>,
    IfSet<Key::AppCampaignTenjinCampaignName>,
    Key::AppCampaignImpressionIndex,
    Key::AppAdImpressionsCount,
    Key::AppCampaignProbability,
    Key::AppCampaignLTV,
    Key::AppCampaignBid,
    Key::AppCampaignMinBid,
    Key::AppUserLTV,
    Key::AppAdNoFill,
    Key::AppAdSimulation,
    Key::MediatorBid,
    Key::XPromoAdSetId>;

using XPromoStageLoadedSchema = Record<"xpromo_stage_loaded",
    IfSet<Key::AppAdType>,
    IfSet<Key::AppAdUniqueID>,
    IfSet<Key::AppCreativeID>,
    IfSet<Key::AppCreativeTargetGameID>,
    IfSet<Key::AppCampaignID>,
    IfSet<Key::AppCampaignType>,
    IfSet<Key::AppCreativeStageType>,
    IfSet<Key::AppCreativeStageURL>,
    Key::AppAdLoadTime,
    Key::XPromoAdSetId>;
// clang-format on

using ActiveMediatorsSchema = Record<"active_mediators", Key::VeryLongString>;
using AdvertisingIDSchema = Record<"hashed_ad_id", Key::GameAdvertiserID>;
using MirraneABTestSchema =
    Record<"mirrane_ab_test", IfSet<Key::AppAdABGroup>, IfSet<Key::AppAdSegmentName>>;

/// Counts the offers of a rewarded video from one flush to the next.
class RewardAdOfferedSchema : public OpenSchema {
public:
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") { }

    bool RequiresJoinKey() const override { return false; }
    // Reads the total back from the event's own value, so no separate counter has to be kept in
    // step with it. To count one more offer, a caller reads this and passes the sum to
    // SetOfferedCount.
    int OfferedCount() const { return GetDictValue<Key::AppAdValue>(); }
    // Replaces the total and does not add to it: after 3 offers the next call passes 4, not 1.
    void SetOfferedCount(int count) { SetDictValue<Key::AppAdValue>(count); }
};

} // namespace VXAnalytics
