/*
 * Turns each analytics key into a type that carries the key's spelling and the C++ type of its
 * values. A quoted key becomes a Literal, the Literal becomes a template argument of Parameter,
 * and an alias gives the result the name that schemas use, so a misspelt alias fails to compile.
 * Name and Type belong to the type itself, so no Parameter object is needed. The numbered slots
 * offer the same two members, but build their name at run time from the value type and an index.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace VXAnalytics {

/// A text that can be a template argument.
template <size_t Size>
struct Literal {
    // Size is deduced from the quoted text and counts its closing zero: "app_ad_bid_usd" has 14
    // characters and a Size of 15. The text is copied because C++ does not accept a pointer to a
    // string literal as a template argument. The constructor must not become explicit, since
    // writing a quoted key straight into Parameter relies on the implicit conversion.
    constexpr Literal(const char (&text)[Size]) { std::copy_n(text, Size, characters); }
    // Leaves out the closing zero, which would otherwise become part of the key, so a Size of 15
    // gives a view of 14 characters. The view points into this object and must not outlive it.
    constexpr std::string_view View() const { return { characters, Size - 1 }; }

    // Public because C++ accepts a class as the type of a template argument only when its data
    // members are public. The compiler also compares these characters: two Parameters with the
    // same text and value type are one type, while a difference of one letter makes two.
    char characters[Size];
};

/// One key of the analytics events, and the type of its values.
template <Literal Key, class Value>
struct Parameter {
    using Type = Value;
    // The view refers to the template argument, which exists for the whole run, so a caller may
    // keep it. It can also be used in constant expressions.
    static constexpr std::string_view Name() { return Key.View(); }
};

/// Every key there is. Values are set through these, so a key is always spelt and typed one way.
namespace AnalyticParameterTypes {

using AppActionAccepted = Parameter<"app_action_accepted", bool>;
using AppActionBody = Parameter<"app_action_body", std::string>;
using AppActionContext = Parameter<"app_action_context", std::string>;
using AppActionDuration = Parameter<"app_action_duration", int64_t>;
using AppActionID = Parameter<"app_action_id", std::string>;
using AppActionType = Parameter<"app_action_type", std::string>;
using AppActionValue = Parameter<"app_action_value", int>;
using AppActionVerified = Parameter<"app_action_verified", bool>;

using AppAdABGroup = Parameter<"app_ad_ab_group", std::string>;
using AppAdBid = Parameter<"app_ad_bid_usd", float>;
using AppAdCompetitorBestBid = Parameter<"app_ad_competitor_best_bid", double>;
using AppAdCompetitorBestMediatorName =
    Parameter<"app_ad_competitor_best_mediator_name", std::string>;
using AppAdAllCompetitorsAuctionResultJson =
    Parameter<"app_ad_competitors_auction_result_json", std::string>;
using AppAdContext = Parameter<"app_ad_context", std::string>;
using AppAdCountry = Parameter<"app_ad_country", std::string>;
using AppAdCurrency = Parameter<"app_ad_currency", std::string>;
using AppAdData = Parameter<"app_ad_data", std::string>;
using AppAdGroupID = Parameter<"app_ad_group_id", std::string>;
using AppAdGroupName = Parameter<"app_ad_group_name", std::string>;
using AppAdGroupPriority = Parameter<"app_ad_group_priority", int>;
using AppAdGroupType = Parameter<"app_ad_group_type", std::string>;
using AppAdID = Parameter<"app_ad_id", std::string>;
using AppAdImpressionID = Parameter<"app_ad_impression_id", std::string>;
using AppAdImpressionsCount = Parameter<"app_ad_impressions_count", int>;
using AppAdLifetimeRevenue = Parameter<"app_ad_lifetime_revenue", double>;
using AppAdLoadTime = Parameter<"app_ad_load_time", int64_t>;
using AppAdLocation = Parameter<"app_ad_location", std::string>;
using AppAdNetworkName = Parameter<"app_ad_network_name", std::string>;
using AppAdNetworkPlacementID = Parameter<"app_ad_network_placement_id", std::string>;
using AppAdNoFill = Parameter<"app_ad_no_fill", bool>;
using AppAdPartitionIndex = Parameter<"app_ad_partition_index", int>;
using AppAdPlayerScore = Parameter<"app_ad_player_score", double>;
using AppAdPrecision = Parameter<"app_ad_precision", std::string>;
using AppAdProvider = Parameter<"app_ad_provider", std::string>;
using AppAdPublisherRevenue = Parameter<"app_ad_publisher_revenue", double>;
using AppAdRejectionCauseMediator = Parameter<"app_ad_rejection_cause_mediator", std::string>;
using AppAdRejectionCauseSystem = Parameter<"app_ad_rejection_cause_system", std::string>;
using AppAdSegmentName = Parameter<"app_ad_segment_name", std::string>;
using AppAdSimulation = Parameter<"app_ad_simulation", bool>;
using AppAdStackCount = Parameter<"app_ad_stack_count", int>;
using AppAdStageIndex = Parameter<"app_ad_stage_index", int>;
using AppAdThresholdValue = Parameter<"app_ad_threshold_value", double>;
using AppAdTime = Parameter<"app_ad_time", int64_t>;
using AppAdType = Parameter<"app_ad_type", std::string>;
using AppAdUniqueID = Parameter<"app_ad_unique_id", std::string>;
using AppAdUnitFormat = Parameter<"app_ad_unit_format", std::string>;
using AppAdUnitID = Parameter<"app_ad_unit_id", std::string>;
using AppAdUnitName = Parameter<"app_ad_unit_name", std::string>;
using AppAdValue = Parameter<"app_ad_value", int>;
using AppAdVersion = Parameter<"app_ad_version", std::string>;

using AppAttributionContext = Parameter<"app_attribution_context", std::string>;
using AppAttributionCummulative = Parameter<"app_attribution_cummulative", float>;
using AppAttributionType = Parameter<"app_attribution_type", std::string>;
using AppAttributionValue = Parameter<"app_attribution_value", int>;

using AppCampaignBid = Parameter<"app_campaign_bid", float>;
using AppCampaignID = Parameter<"app_campaign_id", std::string>;
using AppCampaignImpressionIndex = Parameter<"app_campaign_impression_index", int>;
using AppCampaignLTV = Parameter<"app_campaign_ltv", float>;
using AppCampaignMinBid = Parameter<"app_campaign_min_bid", float>;
using AppCampaignProbability = Parameter<"app_campaign_probability", float>;
using AppCampaignTenjinCampaignName = Parameter<"app_campaign_tenjin_campaign_name", std::string>;
using AppCampaignType = Parameter<"app_campaign_type", std::string>;

using AppCreativeID = Parameter<"app_creative_id", std::string>;
using AppCreativeStageType = Parameter<"app_creative_stage_type", std::string>;
using AppCreativeStageURL = Parameter<"app_creative_stage_url", std::string>;
using AppCreativeTargetGameID = Parameter<"app_creative_target_game_id", std::string>;
using AppFrameRate = Parameter<"app_frame_rate", float>;
using AppInstallID = Parameter<"app_install_id", std::string>;
using AppPlayTime = Parameter<"app_play_time", int64_t>;
using AppSessionID = Parameter<"app_session_id", std::string>;
using AppUserLTV = Parameter<"app_user_ltv", float>;

using BundleID = Parameter<"bundle_id", std::string>;

using EventInfoCreated = Parameter<"event_info_created", int64_t>;
using EventInfoCreatedNTP = Parameter<"event_info_created_ntp", int64_t>;
using EventInfoSubmitted = Parameter<"event_info_submitted", int64_t>;
using EventInfoTimezoneOffset = Parameter<"event_info_timezone_offset", int>;
using EventInfoType = Parameter<"event_info_type", std::string>;
using EventJointID = Parameter<"event_join_id", std::string>;

using GameAdvertiserID = Parameter<"game_advertiser_id", std::string>;

using GameAppsFlyerID = Parameter<"game_appsflyer_id", std::string>;
using GameBootCount = Parameter<"game_boot_count", int>;
using GameCurrencyAdjustment = Parameter<"game_currency_adjustment", int64_t>;
using GameCurrencyBalance = Parameter<"game_currency_balance", int64_t>;
using GameCurrencyContext = Parameter<"game_currency_context", std::string>;
using GameCurrencyType = Parameter<"game_currency_type", std::string>;

using GameDeviceAvailableDiskSpace = Parameter<"game_device_available_disk_space", int>;
using GameDeviceAvailableRAM = Parameter<"game_device_available_ram", int>;
using GameDeviceCountry = Parameter<"game_device_country", std::string>;
using GameDeviceModel = Parameter<"game_device_model", std::string>;
using GameDeviceNetworkBandwidth = Parameter<"game_device_network_bandwidth", float>;
using GameDeviceOS = Parameter<"game_device_os", std::string>;
using GameDevicePlatform = Parameter<"game_device_platform", std::string>;
using GameDeviceProcessorType = Parameter<"game_device_processor_type", std::string>;
using GameDeviceScreenDPI = Parameter<"game_device_screen_dpi", int>;
using GameDeviceScreenHeight = Parameter<"game_device_screen_height", int>;
using GameDeviceScreenSize = Parameter<"game_device_screen_size", float>;
using GameDeviceScreenWidth = Parameter<"game_device_screen_width", int>;
using GameDeviceSystemMemory = Parameter<"game_device_system_memory", int>;
using GameDeviceType = Parameter<"game_device_type", std::string>;
using GameDeviceVersion = Parameter<"game_device_version", std::string>;
using GameInfoID = Parameter<"game_info_id", std::string>;
using GameItemContext = Parameter<"game_item_context", std::string>;
using GameItemType = Parameter<"game_item_type", std::string>;
using GameItemValue = Parameter<"game_item_value", int>;
using GameLevelContext = Parameter<"game_level_context", std::string>;
using GameLevelID = Parameter<"game_level_id", std::string>;
using GameLevelType = Parameter<"game_level_type", std::string>;
using GameLevelValue = Parameter<"game_level_value", int>;
using GameLoadDuration = Parameter<"game_load_duration", float>;
using GameMLName = Parameter<"game_ml_name", std::string>;
using GameMLQuestion = Parameter<"game_ml_question", std::string>;
using GameMLTreatmentGroup = Parameter<"game_ml_treatment_group", std::string>;
using GameMLValue = Parameter<"game_ml_value", std::string>;
using GamePlayerID = Parameter<"game_player_id", std::string>;
using GameReinstall = Parameter<"game_reinstall", bool>;
using GameSegmentID = Parameter<"game_segment_id", std::string>;
using GameSessionID = Parameter<"game_session_id", std::string>;
using GameSettingsDuration = Parameter<"game_settings_duration", float>;
using GameSettingsReceived = Parameter<"game_settings_received", bool>;

using GameStageBalance = Parameter<"game_stage_balance", int>;
using GameStageContext = Parameter<"game_stage_context", std::string>;
using GameStageCount = Parameter<"game_stage_count", int>;
using GameStageDistance = Parameter<"game_stage_distance", float>;
using GameStageDuration = Parameter<"game_stage_duration", int64_t>;
using GameStageEnvObjectCount = Parameter<"game_stage_env_object_count", int>;
using GameStageEnvObjectDamage = Parameter<"game_stage_env_object_damage", int>;
using GameStageEnvObjectHealth = Parameter<"game_stage_env_object_health", int>;
using GameStageEnvObjectID = Parameter<"game_stage_env_object_id", std::string>;
using GameStageEnvObjectType = Parameter<"game_stage_env_object_type", std::string>;
using GameStageID = Parameter<"game_stage_id", std::string>;
using GameStageItem = Parameter<"game_stage_item", std::string>;
using GameStageOutcome = Parameter<"game_stage_outcome", std::string>;
using GameStagePlayerObjectCount = Parameter<"game_stage_player_object_count", int>;
using GameStagePlayerObjectDamage = Parameter<"game_stage_player_object_damage", int>;
using GameStagePlayerObjectHealth = Parameter<"game_stage_player_object_health", int>;
using GameStagePlayerObjectID = Parameter<"game_stage_player_object_id", std::string>;
using GameStagePlayerObjectType = Parameter<"game_stage_player_object_type", std::string>;
using GameStagePosition = Parameter<"game_stage_position", int>;
using GameStageProgression = Parameter<"game_stage_progression", float>;
using GameStageRewardID = Parameter<"game_stage_reward_id", std::string>;
using GameStageRewardType = Parameter<"game_stage_reward_type", std::string>;
using GameStageRewardUsed = Parameter<"game_stage_reward_used", bool>;
using GameStageScore = Parameter<"game_stage_score", int>;
using GameStageType = Parameter<"game_stage_type", std::string>;
using GameStageValue = Parameter<"game_stage_value", int>;
using GameVendorID = Parameter<"game_vendor_id", std::string>;

using InstallMode = Parameter<"install_mode", std::string>;

using InstallName = Parameter<"install_name", std::string>;

using MediatorBid = Parameter<"mediator_bid", double>;

using VeryLongString = Parameter<"very_long_string", std::string>;

using VexmoorSdkVersion = Parameter<"vexmoor_sdk_version", std::string>;

using XPromoAdSetId = Parameter<"xpromo_adset_id", std::string>;

/// Numbered slots for custom values, as in "generic_string_2".
template <class Value>
std::string GenericParameterName(int index)
{
    // The type must match exactly, as is_same_v allows no conversion: int gives "int", but int64_t
    // is a different type, and so is double from float. The word is a std::string so that the
    // joins in the return below work on strings and not on pointers.
    const std::string word = std::is_same_v<Value, int> ? "int"
        : std::is_same_v<Value, std::string>            ? "string"
        : std::is_same_v<Value, float>                  ? "float"
        : std::is_same_v<Value, bool>                   ? "bool"
                                                        : "unkown";
    // For float and 3 this gives "generic_float_3". The value type is part of the name, so slot 3
    // for int and slot 3 for bool are separate keys, and a value can never meet one of another
    // listed type under the same key. Changing the pattern would rename the keys of all the
    // numbered slots at once.
    return "generic_" + word + "_" + std::to_string(index);
}

// Has the same Type and Name() as Parameter, so a template written against those two members can
// take either kind. The index is a template argument and not a field, which makes each pair of
// value type and index a type of its own.
template <class Value, int Index>
struct GenericParameter {
    using Type = Value;
    // Builds a new string on each call and returns it by value, unlike the view that Parameter
    // returns. Keep the string itself: a string_view made from the temporary would dangle once the
    // statement ends.
    static std::string Name() { return GenericParameterName<Value>(Index); }
};

// The five aliases fix the index and leave the value type open, so a slot is named as in
// GenericParameter0<int>, whose key is "generic_int_0". Numbering starts at 0.
template <class Value>
using GenericParameter0 = GenericParameter<Value, 0>;
// The key comes from the index and not from the alias, so the two digits must agree:
// GenericParameter1<bool> gives "generic_bool_1" because of the 1 passed on here.
template <class Value>
using GenericParameter1 = GenericParameter<Value, 1>;
// For a text the argument has to be std::string itself, since std::string_view is another type to
// the match in GenericParameterName.
template <class Value>
using GenericParameter2 = GenericParameter<Value, 2>;
// An alias adds no new type: GenericParameter3<float> and GenericParameter<float, 3> are the same
// type and share one key.
template <class Value>
using GenericParameter3 = GenericParameter<Value, 3>;
// The highest slot with an alias. The template behind it sets no limit, so another slot takes one
// more alias and no change to GenericParameterName.
template <class Value>
using GenericParameter4 = GenericParameter<Value, 4>;

} // namespace AnalyticParameterTypes

/// Short for the tables of schemas.
namespace Key = AnalyticParameterTypes;

} // namespace VXAnalytics
