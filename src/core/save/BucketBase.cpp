/*
 * Keeps a bucket's table in memory and converts it to and from the single record in the preference
 * store. `SaveToDisk` encodes and stores in one go; `TakeChanges`, `EncodeRecord` and
 * `StoreRecord` are the same steps taken apart, so that the encoding can run on another thread.
 * The changed flag ties them together: changes to the table set it, a save clears it, and a record
 * without text sets it again. Loading puts an unreadable record aside, and server data only fills
 * gaps before a subclass gets to see it.
 */
#include "core/save/BucketBase.h"

#include "core/device/Application.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/security/Compression.h"
#include "platform/phone/PreferenceStore.h"

#include <fmt/core.h>

#include <bit>

namespace VXCore {
namespace {

constexpr const char* KEY_VERSION = "version";
constexpr const char* KEY_DATA = "data";
constexpr const char* KEY_COMPRESSED = "compressed";

void LogSaveData(std::string_view line)
{
    Debugger::Log(line, SharedSystems::SAVE_DATA);
}

// None both for text that does not decode and for valid JSON that is something other than an
// object.
std::optional<Hashtable> DecodeTable(std::string_view json)
{
    JsonValue value = JsonSerializer::JsonDecode(json);
    Hashtable* table = value.As<Hashtable>();
    return table ? std::optional(std::move(*table)) : std::nullopt;
}

/// Copies an entry of the store that is a number, which no bucket writes, keeping its kind. False
/// for one that is text or missing.
bool CopyNumber(platform::PreferenceStore& store, std::string_view from, std::string_view to)
{
    // Reading an entry as another kind gives the fallback, whichever it is.
    if (store.GetInt(from, 0) == store.GetInt(from, 1)) {
        // A stored 7 is read as 7 both times, while a missing entry gives 0 and then 1.
        store.SetInt(to, store.GetInt(from));
        return true;
    }
    const float number = store.GetFloat(from, 0);
    // The bits are compared because a stored NaN is not equal to itself and would otherwise pass
    // for a missing entry.
    if (std::bit_cast<uint32_t>(number) == std::bit_cast<uint32_t>(store.GetFloat(from, 1))) {
        store.SetFloat(to, number);
        return true;
    }
    return false;
}

} // namespace

const JsonValue* BucketBase::GetValue(std::string_view key) const
{
    const auto entry = m_data.find(key);
    return entry == m_data.end() ? nullptr : &entry->second;
}

void BucketBase::SetValue(std::string key, JsonValue value)
{
    m_data.insert_or_assign(std::move(key), std::move(value));
    m_needsSaveToDisk = true;
}

bool BucketBase::DeleteKey(std::string_view key)
{
    const bool wasStored = m_data.erase(std::string(key)) > 0;
    // Or-ed in, so that a key that was not there does not cancel an earlier change that is still
    // unsaved.
    m_needsSaveToDisk |= wasStored;
    return wasStored;
}

void BucketBase::DeleteKeyAndSubkeys(std::string_view key)
{
    m_needsSaveToDisk |= std::erase_if(m_data, [key](const auto& entry) {
        return entry.first.starts_with(key);
    }) > 0;
}

void BucketBase::TransferKeyAndSubkeys(
    std::string_view oldKey, std::string_view newKey, BucketBase& transferBucket)
{
    // The old keys go first, since the new ones may begin with them and lie in this same bucket.
    const Hashtable before = m_data;
    // Moving "Coin" to "CoinNew" within one bucket erases "Coin1" here and brings it back as
    // "CoinNew1"; erasing after the loop would take the new key too. The loop runs over the copy
    // because `SetValue` may insert into `m_data`.
    DeleteKeyAndSubkeys(oldKey);
    for (const auto& [key, value] : before) {
        if (key.starts_with(oldKey)) {
            const std::string movedKey = Strings::Replace(key, oldKey, newKey);
            transferBucket.SetValue(movedKey, value);
            LogSaveData(fmt::format("Transferred key '{0}' to '{1}' with value '{2}'", key,
                movedKey, value.ToString()));
        }
    }
}

void BucketBase::DeleteAll()
{
    m_data.clear();
    platform::Get().Preferences().DeleteKey(GetBucketKey());
    // The record is gone at once, and the next save writes one for the empty table.
    m_needsSaveToDisk = true;
}

void BucketBase::AddKeys(KeyBucketDict& keyBucketDict)
{
    for (const std::string_view key : m_definition.keys) {
        // `emplace` leaves the first owner in place, so a key listed twice within one bucket
        // throws as well. The dictionary holds views of the keys, whose characters must outlive
        // it.
        if (!keyBucketDict.emplace(key, this).second) {
            throw std::logic_error(fmt::format("the save key \"{}\" is declared twice", key));
        }
    }
}

void BucketBase::SaveToDisk()
{
    if (m_needsSaveToDisk) {
        // Cleared before storing, since `StoreRecord` sets it again when there is no text; the
        // other way round that retry would be lost.
        m_needsSaveToDisk = false;
        StoreRecord(EncodeRecord(GetBucketKey(), m_data, Application::GetApplicationVersion()));
    }
}

Hashtable BucketBase::TakeChanges()
{
    // A change made while the copy is being encoded sets the flag again, so the next save picks it
    // up.
    m_needsSaveToDisk = false;
    return m_data;
}

void BucketBase::StoreRecord(const Record& record)
{
    // A failure may still come with text, the plain form, which is stored below like any other.
    if (!record.failure.empty()) {
        Debugger::Error(fmt::format("SaveToDisk() {}", record.failure));
    }
    // With nothing to write, the old record stays, and the bucket is written again later.
    if (!record.text) {
        m_needsSaveToDisk = true;
        return;
    }
    platform::Get().Preferences().SetString(GetBucketKey(), *record.text);
    LogSaveData(fmt::format("Bucket: {}, savedToDisk: {}", GetBucketKey(), *record.text));
}

BucketBase::Record BucketBase::EncodeRecord(
    std::string_view bucketKey, const Hashtable& data, const std::string& appVersion)
{
    try {
        return { JsonSerializer::JsonEncode(BuildCompressedData(bucketKey, data, appVersion)), {} };
    } catch (const std::exception& failure) {
        // The plain table has no "compressed" entry of its own making, which is how loading
        // recognises this form. If the table itself cannot be encoded, this yields no text either.
        return { JsonSerializer::JsonEncode(data), failure.what() };
    }
}

void BucketBase::LoadFromDisk()
{
    platform::PreferenceStore& preferences = platform::Get().Preferences();
    const std::string text = preferences.GetString(GetBucketKey());
    const std::string aside = fmt::format("{}{}", GetBucketKey(), UNREADABLE_SUFFIX);
    bool isUnreadable = false;
    if (!text.empty()) {
        const std::optional<Hashtable> record = DecodeTable(text);
        std::optional<Hashtable> data = record ? BuildDecompressedData(*record) : std::nullopt;
        if (!data) {
            // Copied aside now, because the next save of this bucket overwrites the record under
            // its own key.
            preferences.SetString(aside, text);
            isUnreadable = true;
        }
        m_data = std::move(data).value_or(Hashtable());
    } else if (preferences.HasKey(GetBucketKey())) {
        // A record is always text; the bucket starts empty as it does with no record.
        isUnreadable = CopyNumber(preferences, GetBucketKey(), aside);
    }
    if (isUnreadable) {
        Debugger::Error(
            fmt::format("Bucket: {} cannot be read and starts empty; its record is kept as {}",
                GetBucketKey(), aside));
    }
    LogSaveData(fmt::format("Bucket: {}, decompressed data: {}", GetBucketKey(),
        JsonSerializer::JsonEncode(m_data).value_or("")));
    // Runs last, with the table in place, and also when the record could not be read.
    ProcessDataFromDisk();
}

Hashtable BucketBase::BuildCompressedData() const
{
    return BuildCompressedData(GetBucketKey(), m_data, Application::GetApplicationVersion());
}

Hashtable BucketBase::BuildCompressedData(
    std::string_view bucketKey, const Hashtable& data, const std::string& appVersion)
{
    const OptionalText json = JsonSerializer::JsonEncode(data);
    if (!json) {
        throw std::runtime_error(fmt::format("{} cannot be written as JSON", bucketKey));
    }
    return {
        { KEY_VERSION, appVersion },
        { KEY_COMPRESSED, true },
        { KEY_DATA, Compression::CompressStringGZip(*json) },
    };
}

std::optional<Hashtable> BucketBase::BuildDecompressedData(const Hashtable& record)
{
    if (!record.contains(KEY_COMPRESSED) || record.Get(KEY_COMPRESSED) == false) {
        return record;
    }
    const auto* packed = record.Get(KEY_DATA).As<std::string>();
    // What is left here claims to be compressed. Anything but a true flag with text as its data
    // counts as damaged.
    if (!packed || record.Get(KEY_COMPRESSED) != true) {
        return std::nullopt;
    }
    return DecodeTable(Compression::DecompressStringGZip(*packed).value_or(""));
}

void BucketBase::HandleServerData(const Hashtable& record)
{
    const std::optional<Hashtable> data = BuildDecompressedData(record);
    // A damaged record changes nothing, and the subclass is not called.
    if (!data) {
        Debugger::Error(fmt::format("Bucket: {}, the server's record is damaged", GetBucketKey()));
        return;
    }
    for (const auto& [key, value] : *data) {
        if (!m_data.contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) {
            LogSaveData("HandleBucketServerData adding key: " + key);
            SetValue(key, value);
        }
    }
    // The subclass gets the server's whole table, including ignored keys and those where the local
    // value won, so it can still merge them, for instance with `CompareKeysGreater`.
    HandleBucketServerData(*data);
}

void BucketBase::CompareKeysGreater(
    const Hashtable& serverData, std::string_view param, std::string_view append)
{
    const std::string key = std::string(param).append(append);
    const int* ours = m_data.Get(key).As<int>();
    const int* theirs = serverData.Get(key).As<int>();
    // Ours 3 and theirs 5 stores 5; ours 5 and theirs 3 leaves the bucket unmarked. Nothing
    // happens unless both sides hold an int.
    if (ours && theirs && *ours < *theirs) {
        SetValue(key, *theirs);
    }
}

BucketList MakeBuckets(std::initializer_list<BucketDefinition> definitions)
{
    BucketList buckets;
    for (const BucketDefinition& definition : definitions) {
        // Each definition is copied, but its names are views, so the characters behind them must
        // outlive the buckets.
        buckets.push_back(std::make_unique<BucketBase>(definition));
    }
    return buckets;
}

} // namespace VXCore
