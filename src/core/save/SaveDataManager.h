#pragma once

#include "core/save/BucketBase.h"
#include "engine/assets/Fields.h"
#include "engine/base/Ref.h"

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace VXCore {

class MarketInterface;
class SaveDataInterface;
class ServerInterface;

/// Owns the buckets in which every persistent value lives, and reads and writes values by their
/// declared key and an optional sub-key. Changes stay in memory until a pause, the quit, `Save`, or
/// the end of the frame at which `SaveWhenDue` finds the first of them old enough.
///
/// A key that no bucket declares is logged, reads as the default and stores nothing. A value of
/// another type reads as the default too. An int, float or text that is not stored is sought as a
/// plain preference entry named by the key alone, where older builds kept it.
class SaveDataManager : public Tracked {
public:
    /// Creates the buckets, declares their keys, then loads and migrates them. Any seam may be
    /// missing.
    void Initialise(Ref<SaveDataInterface> del,
        std::span<const Ref<ServerInterface>> serverInterfaces,
        Ref<MarketInterface> marketInterface);
    /// Whether the buckets are to move to a server. This manager keeps them on the device.
    virtual bool WantsServerTransfer() const { return false; }
    /// The core buckets, then those of the servers, the market and the project, in that order.
    virtual void CreateBuckets();
    /// Once the keys are declared, a bucket added later declares its own at once, and throws
    /// `std::logic_error` when another bucket owns one of them.
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket = false);
    /// Every bucket's `AddKeys`, in the order the buckets were added.
    void CreateBucketDictionary();
    /// Loads every bucket, then runs every transfer, then every removal of old keys.
    void LoadFromDisk();
    /// Each bucket's one-time move of keys into another bucket.
    virtual void TransferAnyDataBetweenBuckets();

    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit();
    /// Writes the buckets that changed, and flushes the store.
    void Save();
    /// The same without the flush.
    void SaveToDisk();
    /// Saves once the oldest change not yet written is `WRITE_DELAY_SECONDS` old by `now`, the
    /// game's unscaled clock, so that a kill loses at most that much play and a burst of changes
    /// costs one write. The records are encoded on a worker thread, from a copy of the changed
    /// tables, and stored and flushed at the first call after they are ready; until then, `Save`
    /// and the other whole-manager passes wait for them. The start-up object calls it at the end
    /// of every frame, after the drawing.
    void SaveWhenDue(double now);

    static constexpr double WRITE_DELAY_SECONDS = 0.5;

    /// Null, having logged it, for a key that is not declared.
    BucketBase* GetBucketForKey(std::string_view paramKey) const;
    /// Every bucket, in the order in which they were added.
    const BucketList& GetBuckets() const { return m_buckets; }
    /// Whether the key is declared, not whether a value is stored.
    bool KeyExists(std::string_view key) const { return m_keyBucketDict.contains(key); }

    int GetInt(std::string_view key, std::string_view subKey, int defaultValue) const;
    bool GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const;
    /// Converts from any number or numeric text.
    float GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const;
    /// A stored text that is no number gives 0.
    int64_t GetLong(std::string_view key, std::string_view subKey, int64_t defaultValue) const;
    std::string GetString(
        std::string_view key, std::string_view subKey, std::string_view defaultValue) const;

    void SetInt(std::string_view key, std::string_view subKey, int value);
    void SetBool(std::string_view key, std::string_view subKey, bool value);
    void SetFloat(std::string_view key, std::string_view subKey, float value);
    void SetLong(std::string_view key, std::string_view subKey, int64_t value);
    void SetString(std::string_view key, std::string_view subKey, std::string_view value);

    // Collections hold whatever a field could. One that cannot be read is logged and is empty.

    template <class T>
    std::vector<T> GetList(std::string_view key, std::string_view subKey) const
    {
        std::vector<T> list;
        ReadHolder("GetList failed to Load. Reason: ", key, subKey,
            [&list](const FieldReader& holder) { holder.ReadIfPresent("savedList", list); });
        return list;
    }

    template <class T>
    void SetList(std::string_view key, std::string_view subKey, const std::vector<T>& list)
    {
        WriteHolder("SetList failed to save. Reason: ", key, subKey,
            [&list] { return Json::Object({ { "savedList", WriteFields(list) } }); });
    }

    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::string_view subKey) const
    {
        std::vector<K> keys;
        std::vector<V> values;
        ReadHolder(
            "GetDictionary failed to Load. Reason: ", key, subKey, [&](const FieldReader& holder) {
                holder.ReadIfPresent("key", keys);
                holder.ReadIfPresent("value", values);
            });
        std::map<K, V> dictionary;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            dictionary.emplace(keys[i], values[i]);
        }
        return dictionary;
    }

    template <class K, class V>
    void SetDictionary(
        std::string_view key, std::string_view subKey, const std::map<K, V>& dictionary)
    {
        WriteHolder("SetDictionary failed to save. Reason: ", key, subKey, [&dictionary] {
            Json keys = Json::Array();
            Json values = Json::Array();
            for (const auto& entry : dictionary) {
                keys.Push(WriteFields(entry.first));
                values.Push(WriteFields(entry.second));
            }
            return Json::Object({ { "key", keys }, { "value", values } });
        });
    }

    void DeleteKey(std::string_view key, std::string_view subKey = {});
    /// Also removes the plain preference entry of that name.
    void DeleteKeyInternal(std::string_view key);
    void DeleteKeyAndSubkeys(std::string_view key);
    void TransferBucketKeyAndSubkeys(std::string_view oldKey, std::string_view newKey);
    void DeleteAll();
    /// The first bucket's short form of an old key, or else the key.
    std::string CutLegacyKey(std::string_view fullKey) const;

private:
    void AddBuckets(BucketList buckets);
    void RemoveAnyOldKeys();
    const JsonValue* FindValue(std::string_view key, std::string_view subKey) const;
    void SetValue(std::string_view key, std::string_view subKey, JsonValue value);
    /// A failure is logged as `failureLine` followed by its reason.
    void ReadHolder(std::string_view failureLine, std::string_view key, std::string_view subKey,
        const std::function<void(const FieldReader&)>& read) const;
    /// Stores nothing, having logged why, when the holder cannot be written.
    void WriteHolder(std::string_view failureLine, std::string_view key, std::string_view subKey,
        const std::function<Json()>& write);

    /// The buckets whose records a worker is encoding, in the order of its answers.
    struct Writing {
        std::vector<BucketBase*> buckets;
        std::future<std::vector<BucketBase::Record>> records;
    };

    void StartWriting();
    /// Waits for the records that are being encoded, if any, and stores and flushes them.
    void FinishWriting();
    void Flush();

    Ref<SaveDataInterface> m_delegate;
    std::vector<Ref<ServerInterface>> m_serverInterfaces;
    Ref<MarketInterface> m_marketInterface;
    BucketList m_buckets;
    KeyBucketDict m_keyBucketDict;
    bool m_keysDeclared = false;
    std::optional<Writing> m_writing;
    /// When `SaveWhenDue` first saw a change that is not yet on the disk.
    std::optional<double> m_changedSince;
    /// The store refused the last flush, which the next one tries again.
    bool m_isFlushPending = false;
};

} // namespace VXCore
