/*
 * Routes each declared key to the bucket that owns it and moves changed bucket tables to the
 * preference store. Initialise has to come first, because it fills the key dictionary that lookups
 * depend on. Getters and setters find the bucket by the bare key, then use its table under the key
 * joined with the sub-key. Tables reach the store directly through Save, or through SaveWhenDue,
 * StartWriting and FinishWriting with a worker in between; Save, LoadFromDisk and DeleteAll finish
 * that background write first.
 */
#include "core/save/SaveDataManager.h"

#include "core/device/Application.h"
#include "core/logging/Debugger.h"
#include "core/save/CoreBuckets.h"
#include "core/seams/MarketInterface.h"
#include "core/seams/SaveDataInterface.h"
#include "core/seams/ServerInterface.h"
#include "engine/base/Strings.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/phone/PreferenceStore.h"

#include <fmt/core.h>

#include <limits>

namespace VXCore {
namespace {

platform::PreferenceStore& Preferences()
{
    return platform::Get().Preferences();
}

// Joins the two without a separator: "item_json" and "3" give "item_json3", and an empty sub-key
// leaves the key as it is.
std::string StoredKey(std::string_view key, std::string_view subKey)
{
    return std::string(key).append(subKey);
}

} // namespace

void SaveDataManager::Initialise(Ref<SaveDataInterface> del,
    std::span<const Ref<ServerInterface>> serverInterfaces, Ref<MarketInterface> marketInterface)
{
    // The seams are stored first because CreateBuckets asks them for their buckets.
    m_delegate = std::move(del);
    m_serverInterfaces.assign(serverInterfaces.begin(), serverInterfaces.end());
    m_marketInterface = std::move(marketInterface);
    CreateBuckets();
    CreateBucketDictionary();
    LoadFromDisk();
}

void SaveDataManager::CreateBuckets()
{
    AddBuckets(CreateCoreBuckets());
    for (const Ref<ServerInterface>& server : m_serverInterfaces) {
        AddBuckets(server->GetServerBuckets());
    }
    if (m_marketInterface) {
        AddBuckets(m_marketInterface->GetMarketBuckets());
    }
    if (m_delegate) {
        BucketList projectBuckets;
        m_delegate->CreateProjectBuckets(projectBuckets);
        AddBuckets(std::move(projectBuckets));
    }
}

// Replacement is not allowed on this path, so of two buckets with the same name the one added
// earlier stays.
void SaveDataManager::AddBuckets(BucketList buckets)
{
    for (std::unique_ptr<BucketBase>& bucket : buckets) {
        AddBucket(std::move(bucket));
    }
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket)
{
    const auto namesake =
        std::ranges::find(m_buckets, bucket->GetBucketKey(), &BucketBase::GetBucketKey);
    if (namesake != m_buckets.end()) {
        if (!allowReplaceBucket) {
            Debugger::Error(
                fmt::format("AddBucket() - a bucket is trying to be added with the same "
                            "Key of another that has already been added, bucket key: {}",
                    bucket->GetBucketKey()));
            return;
        }
        // The dictionary holds raw pointers, so the entries of the old bucket must go before the
        // erase destroys it. The replacement joins at the end: replacing A in A, B, C gives B, C,
        // A.
        std::erase_if(
            m_keyBucketDict, [&](const auto& entry) { return entry.second == namesake->get(); });
        m_buckets.erase(namesake);
    }
    BucketBase& added = *m_buckets.emplace_back(std::move(bucket));
    if (m_keysDeclared) {
        added.AddKeys(m_keyBucketDict);
    }
}

void SaveDataManager::CreateBucketDictionary()
{
    m_keysDeclared = true;
    for (const auto& bucket : m_buckets) {
        bucket->AddKeys(m_keyBucketDict);
    }
}

void SaveDataManager::LoadFromDisk()
{
    // Records still with the worker are newer than those in the store, so they must be stored
    // before the buckets load.
    FinishWriting();
    for (const auto& bucket : m_buckets) {
        bucket->LoadFromDisk();
    }
    // A transfer may reach any other bucket, so all are loaded by now. Removal comes last, or an
    // old key could vanish before its value had moved.
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::TransferAnyDataBetweenBuckets()
{
    for (const auto& bucket : m_buckets) {
        bucket->TransferAnyKeysToAnotherBucket(*this);
    }
}

void SaveDataManager::RemoveAnyOldKeys()
{
    for (const auto& bucket : m_buckets) {
        bucket->RemoveAnyOldKeys(*this);
    }
}

void SaveDataManager::DoOnApplicationPause(bool pause)
{
    if (pause) {
        Save();
    }
}

void SaveDataManager::DoOnApplicationQuit()
{
    Debugger::Log("DoOnApplicationQuit", SharedSystems::SERVER);
    Save();
}

void SaveDataManager::Save()
{
    // Older records must land before SaveToDisk stores newer ones; in the other order they would
    // overwrite them.
    FinishWriting();
    SaveToDisk();
    Flush();
}

void SaveDataManager::Flush()
{
    // The timer is cleared even when the store refuses. If the next SaveWhenDue call comes at 8.0,
    // it starts a new wait, and the retry follows at the first call from 8.5 on.
    m_isFlushPending = !Preferences().Flush();
    m_changedSince.reset();
}

void SaveDataManager::SaveWhenDue(double now)
{
    using namespace std::chrono_literals;
    // A wait of zero only polls, so the frame is not held up by records that are still being
    // encoded.
    if (m_writing && m_writing->records.wait_for(0s) == std::future_status::ready) {
        FinishWriting();
    }
    const bool hasChanges = std::ranges::any_of(
        m_buckets, [](const auto& bucket) { return bucket->NeedsSaveToDisk(); });
    // Only one background write runs at a time, and with nothing changed the timer is cleared.
    if (m_writing || (!hasChanges && !m_isFlushPending)) {
        m_changedSince = hasChanges ? m_changedSince.value_or(now) : std::optional<double>();
        return;
    }
    if (!m_changedSince) {
        m_changedSince = now;
    }
    if (now - *m_changedSince >= WRITE_DELAY_SECONDS) {
        if (hasChanges) {
            StartWriting();
        } else {
            // Reached only when an earlier flush was refused and no table has changed since.
            Flush();
        }
    }
}

void SaveDataManager::StartWriting()
{
    Writing writing;
    std::vector<std::pair<std::string, Hashtable>> tables;
    // Both lists grow in the same pass, so record i belongs to bucket i, which FinishWriting
    // relies on.
    for (const auto& bucket : m_buckets) {
        if (bucket->NeedsSaveToDisk()) {
            writing.buckets.push_back(bucket.get());
            tables.emplace_back(bucket->GetBucketKey(), bucket->TakeChanges());
        }
    }
    // The captures are evaluated on the calling thread, so the version is read here and the worker
    // sees only tables that it owns.
    writing.records = std::async(std::launch::async,
        [tables = std::move(tables), version = Application::GetApplicationVersion()] {
            std::vector<BucketBase::Record> records;
            for (const auto& [key, data] : tables) {
                records.push_back(BucketBase::EncodeRecord(key, data, version));
            }
            return records;
        });
    m_writing = std::move(writing);
    m_changedSince.reset();
}

void SaveDataManager::FinishWriting()
{
    if (!m_writing) {
        return;
    }
    // The member is emptied before get(), which waits and rethrows whatever the worker threw.
    // Otherwise a failure would leave a spent future behind for the next call.
    Writing writing = std::move(*m_writing);
    m_writing.reset();
    const std::vector<BucketBase::Record> records = writing.records.get();
    for (size_t i = 0; i < records.size(); ++i) {
        writing.buckets[i]->StoreRecord(records[i]);
    }
    Flush();
}

void SaveDataManager::SaveToDisk()
{
    for (const auto& bucket : m_buckets) {
        bucket->SaveToDisk();
    }
}

BucketBase* SaveDataManager::GetBucketForKey(std::string_view paramKey) const
{
    const auto entry = m_keyBucketDict.find(paramKey);
    if (entry == m_keyBucketDict.end()) {
        Debugger::Error(fmt::format("Could not find bucket key for param key: {}", paramKey));
        return nullptr;
    }
    return entry->second;
}

const JsonValue* SaveDataManager::FindValue(std::string_view key, std::string_view subKey) const
{
    const BucketBase* bucket = GetBucketForKey(key);
    return bucket ? bucket->GetValue(StoredKey(key, subKey)) : nullptr;
}

int SaveDataManager::GetInt(std::string_view key, std::string_view subKey, int defaultValue) const
{
    const JsonValue* value = FindValue(key, subKey);
    if (!value) {
        // KeyExists tells a declared key without a value from an undeclared one, which does not
        // reach the preferences. The sub-key is not part of the fallback: a plain
        // "LEVEL_ATTEMPT_COUNT" entry of 4 is read as 4 for every sub-key that has no value of its
        // own.
        return KeyExists(key) ? Preferences().GetInt(key, defaultValue) : defaultValue;
    }
    if (const int* number = value->As<int>()) {
        return *number;
    }
    // The smallest int comes back from a record as a long.
    const auto* wide = value->As<int64_t>();
    // A long of -2147483648 still fits and is returned, while 2147483648 gives the default.
    return wide && std::in_range<int>(*wide) ? static_cast<int>(*wide) : defaultValue;
}

bool SaveDataManager::GetBool(
    std::string_view key, std::string_view subKey, bool defaultValue) const
{
    // Only 1 counts as true, so a stored 2 reads as false even when the default is true.
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

float SaveDataManager::GetFloat(
    std::string_view key, std::string_view subKey, float defaultValue) const
{
    const JsonValue* value = FindValue(key, subKey);
    if (!value) {
        return KeyExists(key) ? Preferences().GetFloat(key, defaultValue) : defaultValue;
    }
    const std::optional<double> number = value->ToNumber();
    // A double beyond the float range must not be cast, as the result is undefined. 1e39 therefore
    // gives the default, and so does NaN, because its comparison is false.
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*number) : defaultValue;
}

int64_t SaveDataManager::GetLong(
    std::string_view key, std::string_view subKey, int64_t defaultValue) const
{
    const JsonValue* value = FindValue(key, subKey);
    const auto* text = value ? value->As<std::string>() : nullptr;
    // Only text is accepted, the form that SetLong stores, so a stored number 12 gives the
    // default. There is no fallback to the preferences here.
    return text ? Strings::ParseLong(*text).value_or(0) : defaultValue;
}

std::string SaveDataManager::GetString(
    std::string_view key, std::string_view subKey, std::string_view defaultValue) const
{
    const JsonValue* value = FindValue(key, subKey);
    // The fallback is for a missing value only; a stored value of another type gives the default
    // instead.
    if (!value && KeyExists(key)) {
        return Preferences().GetString(key, defaultValue);
    }
    const auto* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string(defaultValue);
}

void SaveDataManager::ReadHolder(std::string_view failureLine, std::string_view key,
    std::string_view subKey, const std::function<void(const FieldReader&)>& read) const
{
    const std::string text = GetString(key, subKey, "");
    // Covers both a missing value and a stored empty text: `read` is not called, and nothing is
    // logged here.
    if (text.empty()) {
        return;
    }
    try {
        read(FieldReader(Json::Parse(text), { .place = key, .isLenient = true }));
    } catch (const std::exception& failure) {
        Debugger::Error(fmt::format("{}{}", failureLine, failure.what()));
    }
}

void SaveDataManager::WriteHolder(std::string_view failureLine, std::string_view key,
    std::string_view subKey, const std::function<Json()>& write)
{
    std::string text;
    try {
        text = write().Dump();
    } catch (const std::exception& failure) {
        Debugger::Error(fmt::format("{}{}", failureLine, failure.what()));
        return;
    }
    // Reached only after the whole text was built, so a failed write leaves the value stored
    // before untouched.
    SetString(key, subKey, text);
}

void SaveDataManager::SetValue(std::string_view key, std::string_view subKey, JsonValue value)
{
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->SetValue(StoredKey(key, subKey), std::move(value));
    }
}

void SaveDataManager::SetInt(std::string_view key, std::string_view subKey, int value)
{
    SetValue(key, subKey, value);
}

void SaveDataManager::SetBool(std::string_view key, std::string_view subKey, bool value)
{
    // Stored as an int because GetBool reads through GetInt.
    SetValue(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetFloat(std::string_view key, std::string_view subKey, float value)
{
    SetValue(key, subKey, value);
}

void SaveDataManager::SetLong(std::string_view key, std::string_view subKey, int64_t value)
{
    SetValue(key, subKey, std::to_string(value));
}

void SaveDataManager::SetString(
    std::string_view key, std::string_view subKey, std::string_view value)
{
    SetValue(key, subKey, value);
}

void SaveDataManager::DeleteKey(std::string_view key, std::string_view subKey)
{
    if (BucketBase* bucket = GetBucketForKey(key)) {
        bucket->DeleteKey(StoredKey(key, subKey));
    }
}

void SaveDataManager::DeleteKeyInternal(std::string_view key)
{
    DeleteKey(key);
    // If the plain entry stayed, GetInt, GetFloat and GetString would fall back to it and the
    // deleted key would seem to keep a value.
    if (Preferences().HasKey(key)) {
        Preferences().DeleteKey(key);
    }
}

void SaveDataManager::DeleteKeyAndSubkeys(std::string_view key)
{
    if (BucketBase* bucket = GetBucketForKey(key)) {
        // One bucket is enough, since SetValue picks the bucket by the key alone and so puts all
        // its sub-keys in the same table.
        bucket->DeleteKeyAndSubkeys(key);
    }
}

void SaveDataManager::TransferBucketKeyAndSubkeys(std::string_view oldKey, std::string_view newKey)
{
    // Both keys are looked up before the test, so each undeclared one is logged, and nothing moves
    // unless both are declared.
    BucketBase* source = GetBucketForKey(oldKey);
    BucketBase* target = GetBucketForKey(newKey);
    if (source && target) {
        source->TransferKeyAndSubkeys(oldKey, newKey, *target);
    }
}

void SaveDataManager::DeleteAll()
{
    // Records of the tables as they were must not land after this.
    FinishWriting();
    for (const auto& bucket : m_buckets) {
        bucket->DeleteAll();
    }
}

std::string SaveDataManager::CutLegacyKey(std::string_view fullKey) const
{
    for (const auto& bucket : m_buckets) {
        // An empty result means that this bucket has no short form, so the search goes on in the
        // order in which the buckets were added.
        if (std::string cut = bucket->CutLegacyKey(fullKey); !cut.empty()) {
            return cut;
        }
    }
    return std::string(fullKey);
}

} // namespace VXCore
