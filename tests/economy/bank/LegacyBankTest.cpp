#include "core/facade/GameCoreAccess.h"
#include "economy/bank/BankDataMigrator.h"
#include "economy/legacy/LegacyCacheFile.h"
#include "framework/bank/BaseBank.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "support/GameTest.h"

namespace {

constexpr int LEGACY_COINS = 300;

/// The shipped game, whose bank is the local one, on an install that an older version left behind.
class LegacyBank : public GameTest {
protected:
    static VXGameCore::BaseBank& Bank() { return *VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }

    /// A save as an older version left it: the game-core bucket in its plain form.
    void PlantSave(bool isMigrated, std::string_view gameCoreBucket) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        m_data.Write("zindle_cache.dat.gz1", LegacyCacheFile(LEGACY_COINS, 2).Packed());
        platform::SqlitePreferences store(m_data.Path() / "preferences.db");
        if (isMigrated) {
            store.SetInt(VXZindle::BankDataMigrator::MIGRATED_KEY, 1);
        }
        if (!gameCoreBucket.empty()) {
            store.SetString("BUCKET_GAME_CORE", gameCoreBucket);
        }
        ASSERT_TRUE(store.Flush());
    }
};

// The legacy coins are the game's own money. An install that an earlier start migrated into a
// currency that nothing shows or spends has them moved into that money once.
TEST_F(LegacyBank, CoinsEndInTheMoneyThatTheGameShowsAndSpendsAndOnlyOnce)
{
    const struct {
        const char* what;
        bool isMigrated;
        std::string_view gameCoreBucket;
        int64_t cash;
    } cases[] {
        { "never migrated", false, "", LEGACY_COINS },
        { "never migrated, with more cash", false, R"({"simple_bank_money_core":"1000"})", 1000 },
        { "migrated into the coin's own code", true,
            R"({"simple_bank_money_core":"50", "simple_bank_money_corecoin":"300"})", 350 },
        { "migrated, and spent since", true, R"({"simple_bank_money_core":"50"})", 50 },
    };
    for (const auto& [what, isMigrated, gameCoreBucket, cash] : cases) {
        SCOPED_TRACE(what);
        PlantSave(isMigrated, gameCoreBucket);
        for (int start = 0; start < 2; ++start) {
            RunOnce([&] {
                StartGame();
                EXPECT_EQ(Bank().FetchCurrentMoney(), cash) << "start " << start;
                EXPECT_EQ(Bank().FetchCurrentMoney("coin"), 0) << "start " << start;
            });
        }
        RunOnce([&] {
            StartGame();
            EXPECT_TRUE(Bank().Purchase(cash));
            EXPECT_EQ(Bank().FetchCurrentMoney(), 0);
        });
    }
}

} // namespace
