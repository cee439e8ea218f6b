/*
 * Checks the ledger by the totals it reports and by the JSON records it leaves in the preference
 * store under numbered keys. The fixture loads the ledger before each test. Loading again in
 * mid-test stands for a restart: totals are rebuilt from the stored records, and a new gain no
 * longer joins an old record.
 */
#include "economy/ledger/MutationHistoryManager.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "platform/phone/PreferenceStore.h"
#include "support/PlatformTest.h"

using VXZindle::MutationHistoryManager;

namespace {

class Ledger : public PlatformTest {
protected:
    Ledger() { m_ledger.LoadMutationTreeFromDisk(); }

    static platform::PreferenceStore& Store() { return platform::Get().Preferences(); }
    static std::string Record(int index)
    {
        return Store().GetString("transhist_transaction_" + std::to_string(index));
    }

    MutationHistoryManager m_ledger;
};

TEST_F(Ledger, GainsOfOneCurrencyInARowShareARecordWithinARun)
{
    EXPECT_FALSE(m_ledger.DoBankTransaction("coin", 0, "nothing"));
    m_ledger.DoBankTransaction("coin", 10, "a");
    m_ledger.DoBankTransaction("coin", 20, "b");
    // A loss starts record 2, but the gain after it joins that record: -5 + 1 = -4.
    m_ledger.DoBankTransaction("coin", -5, {});
    m_ledger.DoBankTransaction("coin", 1, {});
    EXPECT_EQ(Record(1),
        R"({"mutationIndex":1,"amount":30,"type":"transaction","description":"a;b","objectType":0,"objectKey":"coin"})");
    EXPECT_THAT(
        Record(2), testing::HasSubstr(R"("amount":-4,"type":"transaction","description":"none;")"));

    m_ledger.LoadMutationTreeFromDisk();
    m_ledger.DoBankTransaction("coin", 4, {});
    m_ledger.DoBankTransaction("gem", 1, {});
    m_ledger.DoInventoryTransaction("coin", 1);
    m_ledger.DoInventoryTransaction("coin", 1);
    // The stored number is the next free index. Since the reload, coin, gem and two separate
    // inventory changes have taken records 3 to 6.
    EXPECT_EQ(Store().GetInt("transhist_transaction_id"), 7);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), 30);
    EXPECT_EQ(m_ledger.GetInventoryMutation("coin"), 2);
}

TEST_F(Ledger, EachChangeIsOnTheDiskAtOnce)
{
    // Opens a second store on the same file, so a change held only in memory would not be seen.
    const auto onDisk = [this](std::string_view key) {
        return platform::SqlitePreferences(m_data.Path() / "preferences.db").GetString(key);
    };
    m_ledger.DoBankTransaction("coin", 10, "a");
    EXPECT_THAT(onDisk("transhist_transaction_1"), testing::HasSubstr(R"("amount":10,)"));
    m_ledger.DoBankTransaction("coin", 5, "b");
    EXPECT_THAT(onDisk("transhist_transaction_1"), testing::HasSubstr(R"("amount":15,)"));
    m_ledger.ClearQueue(1);
    EXPECT_EQ(onDisk("transhist_transaction_1"), "");
}

TEST_F(Ledger, AHugeGainSaturatesAndCanStillBeSpent)
{
    m_ledger.DoBankTransaction("coin", -7, {});
    m_ledger.DoBankTransaction("coin", INT64_MAX, {});
    m_ledger.DoBankTransaction("coin", 1LL << 32, {});
    m_ledger.DoBankTransaction("coin", -1, {});
    m_ledger.LoadMutationTreeFromDisk();
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), INT32_MAX - 1);
}

TEST_F(Ledger, ClearedAndDamagedRecordsNoLongerCount)
{
    // Powers of two let a total name its records: -28 is -4 - 8 - 16, so ClearQueue(2) drops
    // record 1 as well as 2. With record 4 cut short, -4 - 16 = -20 is left.
    for (const int amount : { -1, -2, -4, -8, -16 }) {
        m_ledger.DoBankTransaction("coin", amount, {});
    }
    m_ledger.ClearQueue(2);
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), -28);
    EXPECT_EQ(Record(2), "");

    Store().SetString("transhist_transaction_4", "{\"amo");
    Store().SetInt("transhist_transaction_id", INT32_MAX);
    m_ledger.LoadMutationTreeFromDisk();
    EXPECT_EQ(m_ledger.GetBankMutation("coin"), -20);
    m_ledger.DoBankTransaction("coin", 1, {});
    // The next index follows the last record found, 5, and not the stored counter.
    EXPECT_NE(Record(6), "");
}

} // namespace
