#pragma once

#include "core/json/JsonValue.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VXCore {

class BucketBase;
class SaveDataManager;

/// From each declared key to the bucket that owns it.
using KeyBucketDict = std::unordered_map<std::string_view, BucketBase*>;

/// A bucket's name, which is also that of its record in the preference store, and the keys it owns.
struct BucketDefinition {
    std::string_view bucketKey;
    std::vector<std::string_view> keys;
};

/// A table of saved values that is stored as one record: a JSON object of "version", "compressed"
/// and "data", the last being the table's JSON, gzipped and in Base64. A record that does not say
/// it is compressed is the table itself. Only a bucket with a migration needs a class of its own.
///
/// The keys taken here are stored keys: a declared key with its sub-key, if any, directly after it.
class BucketBase {
public:
    /// After a bucket's key, names the entry that keeps a record which could not be read.
    static constexpr std::string_view UNREADABLE_SUFFIX = "_UNREADABLE";

    explicit BucketBase(BucketDefinition definition) : m_definition(std::move(definition)) { }
    virtual ~BucketBase() = default;

    virtual std::string_view GetBucketKey() const { return m_definition.bucketKey; }
    /// Enters each key this bucket owns. Throws `std::logic_error` when another bucket owns one.
    virtual void AddKeys(KeyBucketDict& keyBucketDict);
    const Hashtable& GetData() const { return m_data; }

    /// Null when nothing is stored.
    const JsonValue* GetValue(std::string_view key) const;
    void SetValue(std::string key, JsonValue value);
    /// Answers whether the key was stored.
    bool DeleteKey(std::string_view key);
    /// Every stored key that begins with `key`, even one that another declared key owns.
    void DeleteKeyAndSubkeys(std::string_view key);
    void TransferKeyAndSubkeys(
        std::string_view oldKey, std::string_view newKey, BucketBase& transferBucket);
    void DeleteAll();

    /// Does nothing unless the bucket has changed. The store is left to be flushed.
    void SaveToDisk();
    /// Whether the bucket changed since it was last written.
    bool NeedsSaveToDisk() const { return m_needsSaveToDisk; }
    void LoadFromDisk();
    /// The record. Throws `std::runtime_error` when the table cannot be encoded.
    Hashtable BuildCompressedData() const;

    /// The text to store for a table, with the reason why it is in the plain form, if it is; no
    /// text when even that cannot be written.
    struct Record {
        std::optional<std::string> text;
        std::string failure;
    };
    /// Any thread may call.
    static Record EncodeRecord(
        std::string_view bucketKey, const Hashtable& data, const std::string& appVersion);
    /// A copy of the table for `EncodeRecord` elsewhere; the bucket counts as written from now on,
    /// unless `StoreRecord` is given no text.
    Hashtable TakeChanges();
    /// Stores the record of the table as it was. The store is left to be flushed.
    void StoreRecord(const Record& record);
    /// The table in a record; none when that is damaged.
    static std::optional<Hashtable> BuildDecompressedData(const Hashtable& record);

    /// Adds what a server's record has and the bucket lacks: local values always win.
    void HandleServerData(const Hashtable& record);
    /// Keeps the larger of the server's counter and the bucket's.
    virtual void CompareKeysGreater(
        const Hashtable& serverData, std::string_view param, std::string_view append);
    void SetRecievedServerDataFlag(bool recieved) { m_recievedRecentServerData = recieved; }
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }

    // At start-up, once all buckets are loaded: first every transfer, then every removal.
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& /*saveDataManager*/) { }
    virtual void RemoveAnyOldKeys(SaveDataManager& /*saveDataManager*/) { }
    /// The short form of an old key; empty for one that this bucket does not know.
    virtual std::string CutLegacyKey(std::string_view /*fullKey*/) const { return {}; }

protected:
    virtual void ProcessDataFromDisk() { }
    virtual void HandleBucketServerData(const Hashtable& /*data*/) { }

    std::set<std::string, std::less<>> m_keysToIgnoreOnServerLoad;

private:
    static Hashtable BuildCompressedData(
        std::string_view bucketKey, const Hashtable& data, const std::string& appVersion);

    BucketDefinition m_definition;
    Hashtable m_data;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
};

using BucketList = std::vector<std::unique_ptr<BucketBase>>;

/// A new bucket for each definition.
BucketList MakeBuckets(std::initializer_list<BucketDefinition> definitions);

} // namespace VXCore
