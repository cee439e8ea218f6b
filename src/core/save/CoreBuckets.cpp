#include "core/save/CoreBuckets.h"

// Beside each key: the type that its owner reads and writes and, after "+", its sub-key.

namespace VXCore {
namespace {

const BucketDefinition BucketDevice { "BUCKET_DEVICE",
    {
        "vendor_id", // string
    } };

const BucketDefinition BucketUseStats { "BUCKET_USE_STATS",
    {
        "stats_boot_count", // int
        "stats_boot_count_this_version", // int
        "stats_session_count", // int
        "stats_session_count_this_version", // int
        "install_id", // string
        "stats_install_time", // long
        "stats_session_finished_time_stamp", // long
        "accumulative_session_time", // long
        "total_number_of_plays", // int
        "current_install_version", // string
        "original_install_version", // string
        "interstitials_watched", // int
        "rewards_watched", // int
        "adexclusion_session_time", // long
        "ad_revenue", // float
        "combined_revenue", // float
    } };

const BucketDefinition BucketDebug { "BUCKET_DEBUG",
    {
        "debugger_settings", // unused
    } };

const BucketDefinition BucketGameCore { "BUCKET_GAME_CORE",
    {
        "progress_manager_level_index", // int
        "progress_manager_stage_index", // int
        "current_level_duration", // long
        "current_level_ad_watched_duration", // long
        "last_stage_completed", // bool
        "simple_bank_money_core", // long + currency id
        "last_active_progress_manager_level_index", // int
        "last_active_progress_manager_stage_index", // int
        "LEVEL_ATTEMPT_COUNT", // int + level client id
        "CURRENT_CLIENT_ID", // string
        "SURVEY_TIMES_SHOWN", // int
        "SURVEY_GAME_POPUP_TIMES_SHOWN", // int
        "SURVEY_BOOT_COUNT_LAST_SHOWN", // int
        "SURVEY_TIMES_CLOSED", // int
    } };

const BucketDefinition BucketCore { "BUCKET_CORE",
    {
        "COUNTRY_CODE", // string
        "IDFA_HARD_ANSWERED", // bool
        "IDFA_HARD_ACCEPTED", // bool
        "LAST_FIRED_AD_REVENUE_EVENT_THRESHOLD", // int
    } };

const BucketDefinition BucketAds { "BUCKET_ADS",
    {
        "ads_watched", // unused
        "free_no_ads_time", // unused
        "custom_firebase_ad", // int
        "cash", // unused
        "total_int_impressions_revenue", // float
        "total_int_impressions_watched", // int
    } };

const BucketDefinition BucketGDPR { "GDPR",
    {
        "agreed_", // bool + consent id
        "time_agreed_", // long + consent id
    } };

const BucketDefinition BucketXPromo { "BUCKET_XPROMO",
    {
        "impressions_count", // int
        "campaign_index_", // unused
        "campaign_index_timestamp_", // unused
        "campaign_impression_index_", // unused
    } };

const BucketDefinition BucketAudio { "Audio",
    {
        "MUSIC_ENABLED", // bool
        "SFX_ENABLED", // bool
    } };

const BucketDefinition BucketRating { "BUCKET_RATING",
    {
        "RATING_SHOWN", // bool
    } };

const BucketDefinition BucketHaptic { "BUCKET_HAPTIC_MANAGER",
    {
        "haptic_enabled", // bool
    } };

const BucketDefinition BucketAnalyticsProviderLocalStorage {
    "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
    {
        "item_count", // int
        "item_json", // string + item index
    }
};

const BucketDefinition BucketAnalytics { "BUCKET_ANALYTICS",
    {
        "sent_player_install_event", // bool
    } };

const BucketDefinition BucketAttribution { "BUCKET_ATTRIBUTION",
    {
        "migrated_to_appsflyer", // bool
        "attr_total_impressions", // int
        "attr_total_revenue", // float
        "current_cv", // int
        "revenue_since_last_cv_update", // float
        "session_time_since_last_cv_update", // long
        "last_combined_revenue_threshold", // unused
        "last_ad_revenue_over_cents_threshold", // int
        "last_fired_revenue_threshold", // int
    } };

const BucketDefinition BucketProducts { "BUCKET_PRODUCTS",
    {
        "VIDEO_REWARD_KEY_", // unused
    } };

const BucketDefinition BucketSpecialOffer { "BUCKET_SPECIAL_OFFER",
    {
        "last_offer_time", // long
        "repeat_cooldown_boots_at_last_shown", // int
        "repeat_cooldown_sessions_at_last_shown", // int
        "repeat_cooldown_last_shown_time", // long
        "repeat_shown_count", // int
    } };

} // namespace

const BucketDefinition BucketBank { "BUCKET_BANK",
    {
        "bank_currency_ammount",
        "bank_currency_gift_registration",
    } };

const BucketDefinition BucketMission { "BUCKET_MISSION",
    {
        "current_quest_index",
    } };

const BucketDefinition BucketPalette { "BUCKET_PALETTE",
    {
        "COLOR_BLIND_ON",
    } };

const BucketDefinition BucketQuests { "BUCKET_QUESTS",
    {
        "questComplete",
        "questActive",
        "subQuestComplete",
        "subQuestStep",
        "elementIsRunning",
        "objectiveAccumulation",
    } };

BucketList CreateCoreBuckets()
{
    return MakeBuckets({ BucketDevice, BucketUseStats, BucketDebug, BucketGameCore, BucketCore,
        BucketAds, BucketGDPR, BucketXPromo, BucketAudio, BucketRating, BucketHaptic,
        BucketAnalyticsProviderLocalStorage, BucketAnalytics, BucketAttribution });
}

BucketList CreateMarketBuckets()
{
    return MakeBuckets({ BucketProducts, BucketSpecialOffer });
}

} // namespace VXCore
