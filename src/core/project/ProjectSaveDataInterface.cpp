#include "core/project/ProjectSaveDataInterface.h"

#include "core/save/SaveDataManager.h"

using VXCore::BucketBase;
using VXCore::BucketDefinition;
using VXCore::SaveDataManager;

// Beside each key: the type that its owner reads and writes and, after "+", its sub-key.

namespace {

const BucketDefinition PushNotificationsBucket { "PUSH_NOTIFICATIONS",
    {
        "PUSH_NOTIFICATION_ENABLED", // bool
        "PUSH_NOTIFICATION_ANSWERED", // bool
        "PUSH_NOTIFICATION_COUNT", // unused
        "SCHEDULED_PUSH_NOTIFICATIONS", // string
    } };

const BucketDefinition BucketObjectCustomisation { "BUCKET_OBJECT_CUSTOMISATION",
    {
        "random_unlock_index", // unused
    } };

const BucketDefinition GameplaySubmoduleKeys { "BUCKET_GAMEPLAYSUBMODULE",
    {
        "simple_bank_money", // long + currency id
        "best_score", // unused
        "current_xp", // unused
        "current_level", // unused
        "progress_manager_level", // int
        "progress_manager_stage", // int
        "upgrade_manager_upgrade", // int + upgrade name
        "while_away_time_stamp", // int (epoch seconds)
        "upgrade_purchased", // bool + upgrade type
        "upgrade_unafford_cost", // int + upgrade type
        "unlocked_items", // list of strings + inventory id
        "skipped_items", // list of strings + inventory id
        "equiped_items", // list of strings + inventory id
        "progress_reward_current_progress", // unused
        "seen_cosmetics", // list of strings + inventory id
        "current_cosmetic", // string
        "double_button_ignore_count", // int
        "cosmetic_unlock_index", // unused
        "upgrade_afford_cost", // int + upgrade type
        "upgrade_decay", // float + upgrade name
        "vxgameplay_object_customisation_unlocked_items", // list of strings + category id
        "vxgameplay_object_customisation_equipped_items", // list of strings + category id
        "object_customisation_random_unlock_index", // int + category id
    } };

const BucketDefinition BucketGameplay { "BUCKET_GAMEPLAY",
    {
        "buying_price_Key", // int
        "selling_price_Key", // int
        "level_reward_owed", // bool
        "level_reward_owed_level", // int
        "tip_jar_money", // int
        "SHOOTING_POPUP", // int
        "has_seen_vip", // bool
        "vip_customer", // string
        "AMOUNT_OF_SKINS_BOUGHT", // int
        "was_in_minigame", // bool
        "starting_value_given", // bool
        "last_upgrade_purchased", // string
        "last_free_upgrade", // bool + upgrade id
        "unlocked_areas", // bool + area index
        "stations_destroyed", // bool + collection stack id
        "ftue_complete", // bool
        "already_sent_purchased", // unused
        "total_guns_collected", // int
        "last_vip", // unused
        "was_last_upgrade_free", // bool + upgrade id
        "station_purchased", // bool + purchase id
        "num_stations_purchased", // int
    } };

/// Hands the level and stage of older builds over to the game-core bucket.
class BucketGameplaySubmodule : public BucketBase {
public:
    BucketGameplaySubmodule() : BucketBase(GameplaySubmoduleKeys) { }

    void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager) override
    {
        constexpr int ABSENT = -1;
        for (const auto& [oldKey, newKey] : MOVED_KEYS) {
            if (const int value = saveDataManager.GetInt(oldKey, {}, ABSENT); value != ABSENT) {
                saveDataManager.SetInt(newKey, {}, value);
                // Written now, so that no flush can hold the removal without the new value.
                saveDataManager.SaveToDisk();
            }
        }
    }

    /// A plain entry goes too, or it would put the player back at every start.
    void RemoveAnyOldKeys(SaveDataManager& saveDataManager) override
    {
        for (const auto& [oldKey, newKey] : MOVED_KEYS) {
            saveDataManager.DeleteKeyInternal(oldKey);
        }
    }

private:
    static constexpr std::pair<std::string_view, std::string_view> MOVED_KEYS[] {
        { "progress_manager_level", "progress_manager_level_index" },
        { "progress_manager_stage", "progress_manager_stage_index" },
    };
};

} // namespace

const BucketDefinition BucketArcadleIdle { "BUCKET_ARCADE_IDLE",
    {
        "sample",
    } };

const BucketDefinition BucketTournaments { "BUCKET_TOURNAMENT",
    {
        "CURRENT_TOURNAMENT_INDEX",
        "HIGHEST_BEATEN_TOURNAMENT_INDEX",
        "CURRENT_TOURNAMENT_TITLE",
        "CURRENT_TOURNAMENT_ELIMINATION_AMOUNT",
        "CURRENT_TOURNAMENT_CURRENT_ROUND",
        "CURRENT_TOURNAMENT_FINAL_ROUND",
        "CURRENT_TOURNAMENT_COMPETITORS",
    } };

void ProjectSaveDataInterface::CreateProjectBuckets(VXCore::BucketList& bucketsToAdd)
{
    bucketsToAdd.push_back(std::make_unique<BucketBase>(PushNotificationsBucket));
    bucketsToAdd.push_back(std::make_unique<BucketBase>(BucketObjectCustomisation));
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketBase>(BucketGameplay));
    // The tournaments are idle in this game, but keep their state like everything else.
    bucketsToAdd.push_back(std::make_unique<BucketBase>(BucketTournaments));
}
