/*
 * Tests saving by buckets: values are set under a key and an optional sub-key, held in the bucket
 * that declares the key, and written to the preference store as one record per bucket. Most tests
 * change values, save or load anew, and then look either at the values or at the raw record.
 * Saving happens at once through Save or a pause, or later through SaveWhenDue, which hands the
 * work to another thread. Further tests cover unreadable records, progress in older layouts,
 * merging with server data and plain text files.
 */
#include "core/save/SaveDataManager.h"

#include "core/json/JsonSerializer.h"
#include "core/project/ProjectSaveDataInterface.h"
#include "core/save/FileUtils.h"
#include "core/security/Compression.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "support/PlatformTest.h"

#include <chrono>
#include <climits>
#include <thread>

namespace VXCore {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view GAMEPLAY = "BUCKET_GAMEPLAY";

class SaveData : public PlatformTest {
protected:
    SaveData() { Load(); }

    static platform::PreferenceStore& Preferences() { return Local().Preferences(); }

    // emplace replaces the manager, and Initialise then reads the buckets from the store, as at
    // the start of the game.
    void Load()
    {
        m_saves.emplace();
        m_saves->Initialise(m_seam, {}, {});
    }

    // The pause is what saves. The new manager knows nothing but what the store holds.
    void SaveAndRestart()
    {
        m_saves->DoOnApplicationPause(true);
        Reinstall();
        Load();
    }

    // The record has to be in the store before Load, since buckets are read when the manager is
    // initialised.
    void LoadRecord(std::string_view bucketKey, std::string_view record)
    {
        Preferences().SetString(bucketKey, record);
        Load();
    }

    // Declared before m_saves so that it is destroyed after the manager that was given it.
    Ref<SaveDataInterface> m_seam =
        SceneObject::Create("Seam")->AddComponent<ProjectSaveDataInterface>();
    std::optional<SaveDataManager> m_saves;
};

TEST_F(SaveData, EveryTypeSurvivesARestart)
{
    // 2^53 + 1 is the first whole number that a double cannot hold, so a long that passed through
    // one would come back changed.
    constexpr int64_t BEYOND_A_DOUBLE = (int64_t { 1 } << 53) + 1;
    m_saves->SetInt("LEVEL_ATTEMPT_COUNT", "12", INT_MIN);
    m_saves->SetBool("ftue_complete", {}, true);
    m_saves->SetFloat("ad_revenue", {}, 1e-5f);
    // Not a number does not survive: reading it gives the default, 3.
    m_saves->SetFloat("combined_revenue", {}, std::nanf(""));
    m_saves->SetFloat("upgrade_decay", "Speed", 2);
    m_saves->SetLong("simple_bank_money_core", "cash", BEYOND_A_DOUBLE);
    m_saves->SetString("vip_customer", {}, "Zoë \"G\"");
    m_saves->SetList<std::string>("unlocked_items", "guns", { "a", "b" });
    m_saves->SetDictionary<std::string, int>("seen_cosmetics", {}, { { "x", 1 }, { "y", 2 } });
    SaveAndRestart();

    EXPECT_EQ(m_saves->GetInt("LEVEL_ATTEMPT_COUNT", "12", 0), INT_MIN);
    // A value stored under a sub-key is not found under the bare key.
    EXPECT_EQ(m_saves->GetInt("LEVEL_ATTEMPT_COUNT", {}, -1), -1);
    EXPECT_TRUE(m_saves->GetBool("ftue_complete", {}, false));
    EXPECT_EQ(m_saves->GetFloat("ad_revenue", {}, 0), 1e-5f);
    EXPECT_EQ(m_saves->GetFloat("combined_revenue", {}, 3), 3);
    EXPECT_EQ(m_saves->GetFloat("upgrade_decay", "Speed", 0), 2);
    EXPECT_EQ(m_saves->GetLong("simple_bank_money_core", "cash", 0), BEYOND_A_DOUBLE);
    EXPECT_EQ(m_saves->GetString("vip_customer", {}, ""), "Zoë \"G\"");
    EXPECT_THAT(m_saves->GetList<std::string>("unlocked_items", "guns"), ElementsAre("a", "b"));
    EXPECT_THAT((m_saves->GetDictionary<std::string, int>("seen_cosmetics", {})),
        ElementsAre(Pair("x", 1), Pair("y", 2)));
}

TEST_F(SaveData, OnlyAChangedBucketIsWrittenAndItsRecordKeepsItsFormat)
{
    const auto storedData = [] {
        const Json record = Json::Parse(Preferences().GetString(GAMEPLAY));
        // Exactly three members: version, compressed and data.
        EXPECT_EQ(record.Members().size(), 3U);
        EXPECT_EQ(record["version"], Json(Local().Device().Describe().appVersion));
        EXPECT_EQ(record["compressed"], Json(true));
        return Compression::DecompressStringGZip(record["data"].AsText());
    };
    // The sub-key is appended to the key, giving unlocked_areas3, and true is stored as 1.
    m_saves->SetBool("unlocked_areas", "3", true);
    m_saves->SetInt("tip_jar_money", {}, 5);
    m_saves->DeleteKey("last_vip");
    // false means that the game resumes, which saves nothing.
    m_saves->DoOnApplicationPause(false);
    EXPECT_FALSE(Preferences().HasKey(GAMEPLAY));

    m_saves->Save();
    EXPECT_EQ(storedData(), R"({"tip_jar_money":5, "unlocked_areas3":1})");
    EXPECT_FALSE(Preferences().HasKey("Audio"));

    // Removed behind the manager's back: if the next Save wrote an unchanged bucket, the record
    // would reappear.
    Preferences().DeleteKey(GAMEPLAY);
    m_saves->Save();
    EXPECT_FALSE(Preferences().HasKey(GAMEPLAY));

    m_saves->DeleteAll();
    m_saves->Save();
    // The emptied bucket is written as an empty table and not removed from the store.
    EXPECT_EQ(storedData(), "{}");
}

// What a kill leaves behind is what the file holds, read as the next start would read it.
TEST_F(SaveData, AChangeIsOnTheDiskWithinASecondAndABurstIsWrittenOnce)
{
    // Opens the database file anew each time, so it sees what has been written and nothing that
    // the running store merely holds in memory.
    const auto onDisk = [this]() -> std::string {
        const platform::SqlitePreferences file(m_data.Path() / "preferences.db");
        if (!file.HasKey(GAMEPLAY)) {
            return "nothing";
        }
        return *Compression::DecompressStringGZip(
            Json::Parse(file.GetString(GAMEPLAY))["data"].AsText());
    };
    // Frames from `from` until the disk holds `expected`, as the worker gets to it; the time of
    // the first frame that sees it there.
    const auto framesUntil = [&](double from, std::string_view expected) -> std::optional<double> {
        for (double now = from; now < from + 1; now += 1.0 / 60) {
            m_saves->SaveWhenDue(now);
            if (onDisk() == expected) {
                return now;
            }
            // The times passed in are made up, but the worker needs real time to finish, hence a
            // short sleep per frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::nullopt;
    };
    // Without a change, time passing causes no write.
    m_saves->SaveWhenDue(10);
    m_saves->SaveWhenDue(20);
    EXPECT_EQ(onDisk(), "nothing");

    // Each frame's end sees the changes of that frame.
    for (int frame = 0; frame < 5; ++frame) {
        m_saves->SetInt("tip_jar_money", {}, frame);
        m_saves->SaveWhenDue(20 + frame * 0.1);
        EXPECT_EQ(onDisk(), "nothing") << frame;
    }
    // The first frame that saw a change was at 20, so the write is due from 20.5 on and holds the
    // last value of the burst, 4.
    EXPECT_THAT(framesUntil(20.45, R"({"tip_jar_money":4})"),
        testing::Optional(testing::AllOf(testing::Ge(20.5), testing::Lt(21))));

    // A change while the records are being made is written after them.
    m_saves->SetInt("tip_jar_money", {}, 5);
    m_saves->SaveWhenDue(30);
    // Half a second after the change was seen, this frame starts the write of 5, and the 6 set
    // next comes too late for it.
    m_saves->SaveWhenDue(30.5);
    m_saves->SetInt("tip_jar_money", {}, 6);
    EXPECT_THAT(framesUntil(30.5, R"({"tip_jar_money":6})"), testing::Optional(testing::Lt(31.5)));

    // A save at once waits for them.
    m_saves->SetInt("tip_jar_money", {}, 7);
    m_saves->SaveWhenDue(40);
    m_saves->SaveWhenDue(40.5);
    m_saves->SetInt("unlocked_areas", "2", 1);
    m_saves->Save();
    EXPECT_EQ(onDisk(), R"({"tip_jar_money":7, "unlocked_areas2":1})");
    // Later frames must not put the older record back over the one that Save wrote.
    m_saves->SaveWhenDue(41);
    m_saves->SaveWhenDue(42);
    EXPECT_EQ(onDisk(), R"({"tip_jar_money":7, "unlocked_areas2":1})");
}

TEST_F(SaveData, AnUnreadableRecordIsKeptAsideAndSparesTheOtherBuckets)
{
    Preferences().SetString("Audio", R"({"MUSIC_ENABLED":1})");
    // In order: broken JSON, a list instead of a table, compressed as a number, compressed without
    // data, data that cannot be unpacked, and data that unpacks to a number instead of a table.
    const std::string records[] { "{ broken", "[1]", R"({"compressed":1, "data":""})",
        R"({"compressed":true})", R"({"compressed":true, "data":"AAAA"})",
        R"({"compressed":true, "data":")" + Compression::CompressStringGZip("7") + "\"}" };
    for (const std::string& record : records) {
        LoadRecord(GAMEPLAY, record);
        EXPECT_EQ(m_log.TakeErrors("cannot be read"), 1) << record;
        // The copy is exactly the stored text, and the bucket itself starts empty.
        EXPECT_EQ(Preferences().GetString("BUCKET_GAMEPLAY_UNREADABLE"), record);
        EXPECT_TRUE(m_saves->GetBucketForKey("tip_jar_money")->GetData().empty());
        EXPECT_TRUE(m_saves->GetBool("MUSIC_ENABLED", {}, false));
    }
    // The store also holds numbers, which no bucket writes; the copy outlasts the next save.
    for (const bool isWhole : { true, false }) {
        isWhole ? Preferences().SetInt(GAMEPLAY, 7) : Preferences().SetFloat(GAMEPLAY, 2.5f);
        Load();
        EXPECT_EQ(m_log.TakeErrors("cannot be read"), 1) << isWhole;
        EXPECT_TRUE(m_saves->GetBucketForKey("tip_jar_money")->GetData().empty());
        m_saves->SetInt("tip_jar_money", {}, 1);
        m_saves->Save();
        EXPECT_EQ(isWhole ? Preferences().GetInt("BUCKET_GAMEPLAY_UNREADABLE")
                          : Preferences().GetFloat("BUCKET_GAMEPLAY_UNREADABLE"),
            isWhole ? 7 : 2.5f);
        Load();
        EXPECT_EQ(m_saves->GetInt("tip_jar_money", {}, 0), 1);
    }
}

TEST_F(SaveData, ATableThatCannotBeEncodedKeepsTheOldRecordAndIsTriedAgain)
{
    LoadRecord(GAMEPLAY, R"({"tip_jar_money":1})");
    JsonValue deep;
    // Runs MAX_DEPTH + 1 times, each time wrapping the value in another list, so the nesting ends
    // up just too deep to encode.
    for (int depth = 0; depth <= JsonSerializer::MAX_DEPTH; ++depth) {
        deep = ArrayList { deep, 0 };
    }
    m_saves->GetBucketForKey("last_vip")->SetValue("last_vip", deep);
    m_saves->Save();
    // The failed bucket still counts as changed, so the second Save tries again and logs a second
    // error.
    m_saves->Save();
    EXPECT_EQ(m_log.TakeErrors("SaveToDisk() "), 2);
    EXPECT_EQ(Preferences().GetString(GAMEPLAY), R"({"tip_jar_money":1})");
}

TEST_F(SaveData, OddValuesAndUndeclaredKeysGiveDefaults)
{
    LoadRecord(GAMEPLAY, R"({"last_vip":"2.5", "tip_jar_money":2, "vip_customer":"[",
        "last_upgrade_purchased":"{\"key\":[1,2],\"value\":[7]}"})");
    EXPECT_EQ(m_saves->GetInt("last_vip", {}, 9), 9);
    EXPECT_EQ(m_saves->GetFloat("last_vip", {}, 9), 2.5f);
    // GetLong turns text that is no whole number into 0, but gives the default for the stored
    // number 2 below. GetInt gives the default for any such text, while GetFloat reads it.
    EXPECT_EQ(m_saves->GetLong("last_vip", {}, 9), 0);
    EXPECT_EQ(m_saves->GetLong("tip_jar_money", {}, 9), 9);
    EXPECT_EQ(m_saves->GetString("tip_jar_money", {}, "none"), "none");
    // The stored 2 is neither true nor missing, so the result is false and not the default.
    EXPECT_FALSE(m_saves->GetBool("tip_jar_money", {}, true));
    // Keys and values are stored as two lists and paired by position; key 2 has no partner and is
    // dropped.
    EXPECT_THAT(
        (m_saves->GetDictionary<int, int>("last_upgrade_purchased", {})), ElementsAre(Pair(1, 7)));
    EXPECT_TRUE(m_saves->GetList<int>("vip_customer", {}).empty());
    EXPECT_EQ(m_log.TakeErrors("GetList failed to Load. Reason: "), 1);

    // The key of a bucket that the game does not create.
    Preferences().SetInt("sample", 1);
    m_saves->SetInt("sample", {}, 2);
    // Neither the 1 in the store nor the 2 just set is seen, and the two calls log one error each.
    EXPECT_EQ(m_saves->GetInt("sample", {}, 9), 9);
    EXPECT_EQ(m_log.TakeErrors("Could not find bucket key for param key: "), 2);
}

TEST_F(SaveData, OldProgressIsMovedOnce)
{
    // Old progress comes from two places: numbers stored directly under their keys, and a record
    // of a former bucket.
    Preferences().SetInt("tip_jar_money", 30);
    Preferences().SetInt("progress_manager_stage", 2);
    LoadRecord("BUCKET_GAMEPLAYSUBMODULE", R"({"progress_manager_level":7})");
    EXPECT_EQ(m_saves->GetInt("tip_jar_money", "any sub-key", 0), 30);
    EXPECT_EQ(m_saves->GetInt("progress_manager_level_index", {}, 0), 7);
    EXPECT_EQ(m_saves->GetInt("progress_manager_stage_index", {}, 0), 2);

    m_saves->SetInt("progress_manager_level_index", {}, 8);
    // Zero is a real value here. Were it taken for a missing one, the old stage 2 would come back
    // after the restart.
    m_saves->SetInt("progress_manager_stage_index", {}, 0);
    SaveAndRestart();
    EXPECT_EQ(m_saves->GetInt("progress_manager_level_index", {}, -1), 8);
    EXPECT_EQ(m_saves->GetInt("progress_manager_stage_index", {}, -1), 0);
}

TEST_F(SaveData, TransferAndDeletionGoByPrefix)
{
    m_saves->SetLong("simple_bank_money", {}, 10);
    m_saves->SetLong("simple_bank_money", "1", 11);
    // Moves the bare key and its sub-key 1 together; the old names are empty afterwards.
    m_saves->TransferBucketKeyAndSubkeys("simple_bank_money", "simple_bank_money_core");
    EXPECT_EQ(m_saves->GetLong("simple_bank_money_core", {}, 0), 10);
    EXPECT_EQ(m_saves->GetLong("simple_bank_money_core", "1", 0), 11);
    EXPECT_EQ(m_saves->GetLong("simple_bank_money", "1", 0), 0);

    m_saves->SetInt("stats_boot_count_this_version", {}, 4);
    // Any key that begins with the given text goes, even one that is a key of its own, such as
    // stats_boot_count_this_version.
    m_saves->DeleteKeyAndSubkeys("stats_boot_count");
    EXPECT_EQ(m_saves->GetInt("stats_boot_count_this_version", {}, 0), 0);
}

TEST_F(SaveData, LocalValuesWinOverAServersButForLargerCounters)
{
    BucketBase bucket({ "TEST", {} });
    bucket.SetValue("a1", 1);
    const Hashtable server { { "a1", 5 }, { "b", 6 } };
    // The local a1 stays 1, and b, which exists only on the server, is added.
    bucket.HandleServerData(server);
    EXPECT_EQ(JsonSerializer::JsonEncode(bucket.GetData()), R"({"a1":1, "b":6})");
    // Looks at a1, prefix and suffix joined, and takes the server's 5 because it is greater than
    // 1.
    bucket.CompareKeysGreater(server, "a", "1");
    EXPECT_TRUE(bucket.GetData() == server);
}

TEST_F(SaveData, BucketsAndKeysAreUnique)
{
    const auto make = [](std::string_view name, std::string_view key) {
        return std::make_unique<BucketBase>(BucketDefinition { name, { key } });
    };
    m_saves->AddBucket(make("Audio", "volume"));
    EXPECT_EQ(m_log.TakeErrors("already been added, bucket key: Audio"), 1);
    EXPECT_FALSE(m_saves->KeyExists("volume"));
    // With true the new bucket takes the place of the old one, whose keys are then no longer
    // known.
    m_saves->AddBucket(make("Audio", "volume"), true);
    EXPECT_FALSE(m_saves->KeyExists("SFX_ENABLED"));
    // A key may belong to one bucket only, and volume is already taken by Audio.
    EXPECT_THROW(m_saves->AddBucket(make("Other", "volume")), std::logic_error);
}

TEST_F(SaveData, TextFilesAreFoundWithOrWithoutTheirExtension)
{
    FileUtils::CreateWriteTextFile(m_data.Path() / "new", "count.txt", int64_t { 42 });
    EXPECT_EQ(FileUtils::ReadTextFile(m_data.Path() / "new/count"), "42");
    EXPECT_EQ(FileUtils::ReadTextFile(m_data.Path() / "new/other"), std::nullopt);
    // count.txt is a file, so nothing can be written inside it as if it were a directory.
    EXPECT_THROW(FileUtils::CreateWriteTextFile(m_data.Path() / "new/count.txt", "inside", "x"),
        std::runtime_error);
    // Adds the errors of the missing file and of the failed write.
    EXPECT_EQ(m_log.TakeErrors("Could not find file '") + m_log.TakeErrors("cannot write"), 2);
}

} // namespace
} // namespace VXCore
