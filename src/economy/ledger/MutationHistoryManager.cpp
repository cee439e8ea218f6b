/*
 * Books changes of currencies and items as numbered records in the preference store, and keeps
 * each key's records and running sum in memory. Loading reads the records between the two stored
 * indexes. A change then goes through AddMutation, which checks the cap, clips the amount, and
 * either extends the latest record or opens a new one. ClearQueue drops old records from the
 * front, and raises the index that the next load starts after.
 */
#include "economy/ledger/MutationHistoryManager.h"

#include "core/logging/Debugger.h"
#include "economy/market/MarketEvents.h"
#include "platform/phone/PreferenceStore.h"
#include "platform/phone/Reachability.h"

#include <fmt/core.h>

namespace VXZindle {
namespace {

using Mutation = MutationHistoryManager::Mutation;

/// Records follow each other without gaps, so a run of missing ones this long means that the stored
/// index is damaged, and counting up to it could take minutes.
constexpr int LONGEST_GAP = 100'000;

platform::PreferenceStore& Store()
{
    return platform::Get().Preferences();
}

std::string KeyOfRecord(int index)
{
    return fmt::format("{}{}", MutationHistoryManager::TRANSACTION, index);
}

void WriteRecord(const Mutation& record)
{
    Store().SetString(KeyOfRecord(record.mutationIndex), WriteFields(record).Dump());
}

std::optional<Mutation> ReadRecord(int index)
{
    Mutation record;
    try {
        OverlayFields(record, Json::Parse(Store().GetString(KeyOfRecord(index))));
    } catch (const JsonError&) {
        return std::nullopt;
    }
    // The index in the key wins over the one in the text, so that rewriting or deleting the record
    // reaches the same key.
    record.mutationIndex = index;
    // A record without a type counts as damaged.
    return record.type.empty() ? std::nullopt : std::optional(record);
}

} // namespace

void MutationHistoryManager::LoadMutationTreeFromDisk()
{
    // Caps live in the accounts, so loading forgets them too. With no latest record, the first
    // change afterwards opens a record of its own.
    m_accounts.clear();
    m_lastMutation.reset();
    // LAST_MUTATION_INDEX is the last dropped record and MUTATION_INDEX the next free one. With 40
    // and 45 stored, records 41 to 44 are read and the next one becomes 45.
    const int first = Maths::SaturatingAdd(std::max(Store().GetInt(LAST_MUTATION_INDEX, 0), 0), 1);
    const int end = Store().GetInt(MUTATION_INDEX, 1);
    m_currentMutationIndex = std::max(first, end);
    for (int index = first, lastFound = first - 1; index < end; ++index) {
        if (index - lastFound > LONGEST_GAP) {
            // New records go on right after the last one found, not from the damaged index.
            m_currentMutationIndex = lastFound + 1;
            break;
        }
        if (!Store().HasKey(KeyOfRecord(index))) {
            continue;
        }
        // Set before the record is parsed: a damaged record still takes up its index, so it
        // neither widens the gap nor is written over.
        lastFound = index;
        if (const std::optional<Mutation> record = ReadRecord(index)) {
            Account& account = m_accounts[{ record->objectType, record->objectKey }];
            account.records.push_back(*record);
            account.sum += record->amount;
        }
    }
}

bool MutationHistoryManager::DoBankTransaction(
    const std::string& currencyId, int64_t amount, const OptionalText& description)
{
    return amount != 0
        && AddMutation(ObjectType::BANK, TYPE_TRANSACTION, currencyId, amount, description);
}

bool MutationHistoryManager::DoInventoryTransaction(
    const std::string& inventoryCode, int64_t amount)
{
    return amount != 0
        && AddMutation(ObjectType::INVENTORY, TYPE_TRANSACTION, inventoryCode, amount, {});
}

bool MutationHistoryManager::AddMutation(ObjectType objectType, const std::string& mutationType,
    const std::string& objectKey, int64_t amount, const OptionalText& description)
{
    const Key key { objectType, objectKey };
    Account& account = m_accounts[key];
    const int newSum = Maths::Saturate<int>(Maths::SaturatingAdd(account.sum, amount));
    // Only a gain made offline is refused. With a cap of 100 and a sum of 90, a gain of 20 is
    // refused, one of 10 passes, and a loss always does.
    if (account.cap != 0 && amount > 0 && newSum > account.cap
        && !platform::Get().Network().IsReachable()) {
        return false;
    }

    // The part of the amount that fits, so that the records still add up to the sum: at
    // 2,147,483,640 a gain of 20 is recorded as 7.
    const int change = Maths::Saturate<int>(newSum - account.sum);
    const bool isBank = objectType == ObjectType::BANK;
    account.sum += change;
    if (Mutation* last = FindMergeTarget(key, mutationType, change)) {
        last->amount += change;
        last->description += ';' + description.value_or("");
        WriteRecord(*last);
    } else {
        OpenRecord({ m_currentMutationIndex, change, mutationType,
            description.value_or(isBank ? "none" : ""), objectType, objectKey });
    }
    // A balance is what its records add up to, so each is on the disk before anything can rely
    // on it.
    Store().Flush();
    // Comes last, so that a listener that reads or books in its turn finds this change complete.
    if (isBank) {
        MarketEvents::SendEventCurrencyUpdate();
    }
    return true;
}

Mutation* MutationHistoryManager::FindMergeTarget(
    const Key& key, const std::string& mutationType, int amount)
{
    // A loss never joins a record, but a gain may join the loss before it: -80 followed by 50
    // leaves one record of -30.
    if (key.first != ObjectType::BANK || amount < 0 || m_lastMutation != key) {
        return nullptr;
    }
    // There is a record here whenever the key is the latest one: OpenRecord appends it as it sets
    // the key, and ClearQueue resets the key once its records are gone.
    Mutation& last = m_accounts[key].records.back();
    // Added in 64 bits, since 2,000,000,000 and 500,000,000 would overflow an int. Such a gain
    // opens a new record.
    const bool fits = std::in_range<int>(int64_t { last.amount } + amount);
    return last.type == mutationType && fits ? &last : nullptr;
}

void MutationHistoryManager::OpenRecord(Mutation record)
{
    Debugger::Log(fmt::format("Added mutation:{} objectKey:{} amount:{}", record.mutationIndex,
                      record.objectKey, record.amount),
        SharedSystems::MUTATION_HISTORY);
    WriteRecord(record);
    m_currentMutationIndex = Maths::SaturatingAdd(m_currentMutationIndex, 1);
    Store().SetInt(MUTATION_INDEX, m_currentMutationIndex);
    // Copied out of the record before the next line moves it away.
    m_lastMutation = { record.objectType, record.objectKey };
    m_accounts[*m_lastMutation].records.push_back(std::move(record));
}

int MutationHistoryManager::CalculateMutation(
    const std::string& objectKey, ObjectType objectType) const
{
    const auto account = m_accounts.find({ objectType, objectKey });
    // The sum is held in 64 bits and may lie outside int's range, for instance once ClearQueue has
    // taken an old loss out of a full account.
    return account == m_accounts.end() ? 0 : Maths::Saturate<int>(account->second.sum);
}

void MutationHistoryManager::SetMutationCap(
    const std::string& objectKey, ObjectType objectType, int newCap)
{
    // Makes an empty account for a key that has none, whose sum is still 0.
    m_accounts[{ objectType, objectKey }].cap = newCap;
}

int MutationHistoryManager::GetMutationCap(
    const std::string& objectKey, ObjectType objectType) const
{
    const auto account = m_accounts.find({ objectType, objectKey });
    return account == m_accounts.end() ? 0 : account->second.cap;
}

void MutationHistoryManager::ClearQueue(int untilMutationIndex)
{
    Store().SetInt(LAST_MUTATION_INDEX, untilMutationIndex);
    for (auto& [key, account] : m_accounts) {
        // Records are appended in rising order of index, which this binary search relies on. Up to
        // 12, the records 10, 12 and 15 lose the first two.
        const auto kept = std::ranges::upper_bound(
            account.records, untilMutationIndex, {}, &Mutation::mutationIndex);
        for (const Mutation& record : std::span(account.records.begin(), kept)) {
            Store().DeleteKey(KeyOfRecord(record.mutationIndex));
            account.sum -= record.amount;
        }
        account.records.erase(account.records.begin(), kept);
        // FindMergeTarget takes the last record of this key without looking, so the key must not
        // outlive its records.
        if (m_lastMutation == key && account.records.empty()) {
            m_lastMutation.reset();
        }
    }
    Store().Flush();
}

} // namespace VXZindle
