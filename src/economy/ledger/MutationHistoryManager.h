#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"

#include <map>
#include <string>
#include <vector>

namespace VXZindle {

/// The ledger of currencies and inventory. It keeps no balances but a log of signed changes, one
/// record each in the preference store, and a balance is the sum of one key's records. Gains of one
/// currency in a row share a record. Amounts and sums are 32-bit, and saturate.
class MutationHistoryManager : public Tracked {
public:
    enum class ObjectType { BANK, INVENTORY };

    struct Mutation {
        int mutationIndex = 0;
        int amount = 0;
        std::string type;
        /// Those of merged changes are joined with ";".
        std::string description;
        ObjectType objectType = ObjectType::BANK;
        /// The code of a currency or of an item.
        std::string objectKey;

        FIELDS(mutationIndex, amount, type, description, objectType, objectKey);
    };

    static constexpr std::string_view MUTATION_INDEX = "transhist_transaction_id";
    static constexpr std::string_view LAST_MUTATION_INDEX = "last_transhist_transaction_id";
    static constexpr std::string_view TRANSACTION = "transhist_transaction_";
    static constexpr const char* TYPE_TRANSACTION = "transaction";

    /// Comes before everything else.
    void Initialise() { LoadMutationTreeFromDisk(); }
    /// A record that is missing or damaged is passed over.
    void LoadMutationTreeFromDisk();

    // An amount of 0 records nothing and answers false.
    bool DoBankTransaction(
        const std::string& currencyId, int64_t amount, const OptionalText& description);
    bool DoInventoryTransaction(const std::string& inventoryCode, int64_t amount);
    /// False when the key's cap refuses the change.
    bool AddMutation(ObjectType objectType, const std::string& mutationType,
        const std::string& objectKey, int64_t amount, const OptionalText& description);

    // These may be negative.
    int GetBankMutation(const std::string& currencyId) const
    {
        return CalculateMutation(currencyId, ObjectType::BANK);
    }
    int GetInventoryMutation(const std::string& inventoryCode) const
    {
        return CalculateMutation(inventoryCode, ObjectType::INVENTORY);
    }
    /// Summed afresh from the item's records.
    int GetInventoryItemBalance(const std::string& code) const;
    int CalculateMutation(const std::string& objectKey, ObjectType objectType) const;

    /// The next gain of the same currency and type is added to that record.
    void SetLastMutation(const Mutation& mutation);

    /// While the device is offline, no gain may take the key above its cap. 0 is no cap. Not saved.
    void SetMutationCap(const std::string& objectKey, ObjectType objectType, int newCap);
    int GetMutationCap(const std::string& objectKey, ObjectType objectType) const;

    /// Drops the records up to that index for good, and with them their part of each balance.
    void ClearQueue(int untilMutationIndex);

private:
    using Key = std::pair<ObjectType, std::string>;

    struct Account {
        std::vector<Mutation> records;
        int64_t sum = 0;
        int cap = 0;
    };

    /// The record that this change would be added to; null when it needs one of its own.
    Mutation* FindMergeTarget(const Key& key, const std::string& mutationType, int amount);
    void OpenRecord(Mutation record);

    std::map<Key, Account> m_accounts;
    /// The key of the latest record, unless that is from an earlier run or was dropped.
    std::optional<Key> m_lastMutation;
    int m_currentMutationIndex = 1;
};

} // namespace VXZindle
