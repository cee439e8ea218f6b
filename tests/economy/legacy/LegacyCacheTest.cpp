/*
 * Checks how the legacy cache is found and decoded, using files made by LegacyCacheFile and put in
 * the device's data folder. The compressed files are tried before the plain one, and a file that
 * can't be read gives way to the next. Decode() is also fed damaged bytes directly, where
 * std::runtime_error is the one failure allowed.
 */
#include "economy/legacy/LegacyCacheFile.h"
#include "economy/legacy/ServerCacheUtils.h"
#include "engine/base/Files.h"
#include "platform/phone/DeviceFacts.h"
#include "settings/catalogue/Currency.h"
#include "settings/catalogue/Inventory.h"
#include "support/PlatformTest.h"

using VXZindle::ServerCacheUtils;

namespace {

class LegacyCache : public PlatformTest {
protected:
    static void Put(const std::string& name, const std::string& bytes)
    {
        ASSERT_TRUE(Files::Write(platform::Get().Device().Describe().dataFolder / name, bytes));
    }

    static int Coins()
    {
        return ServerCacheUtils::GetFromCache<VXServer::Bank>("bank")->balances.at("coin");
    }
};

TEST_F(LegacyCache, TheSecondPackedFileServesWhenTheFirstIsCutShort)
{
    EXPECT_FALSE(ServerCacheUtils::GetFromCache<VXServer::Bank>("bank"));
    // Sixty bytes hold the length and only the start of the compressed data.
    Put("zindle_cache.dat.gz1", LegacyCacheFile(1, 1).Packed().substr(0, 60));
    Put("zindle_cache.dat.gz2", LegacyCacheFile(300, 2).Packed());
    Put("zindle_cache.dat", LegacyCacheFile(5, 5).Plain());
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(
        ServerCacheUtils::GetFromCache<VXServer::Inventory>("base_inventory")->balances.at("hat"),
        2);
    // Documents are found by their objectType text and not by the keys "b" and "i", and the type
    // asked for must fit as well.
    EXPECT_FALSE(ServerCacheUtils::GetFromCache<VXServer::Inventory>("bank"));
}

TEST_F(LegacyCache, ThePlainFileIsTheLastResort)
{
    Put("zindle_cache.dat.gz1", "junk");
    // Claims an unpacked length of 0x7FFFFFFF for a text of five bytes.
    Put("zindle_cache.dat.bz", "\xFF\xFF\xFF\x7F" + VXCore::Compression::GZip("short"));
    Put("zindle_cache.dat", LegacyCacheFile(5, 5).Plain());
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(m_log.TakeErrors("Failed to deserialize. Reason: "), 1);
}

TEST_F(LegacyCache, NoDamageToAnyByteDoesMoreThanFail)
{
    const std::string whole = LegacyCacheFile(5, 5).Plain();
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(ServerCacheUtils::Decode(whole.substr(0, at)), std::runtime_error);
        for (const char byte : { '\0', '\x01', '\x7F', '\xFF' }) {
            std::string damaged = whole;
            damaged[at] = byte;
            try {
                // Some changes still decode, such as one within a number, so both outcomes pass.
                // Another kind of exception would fail the test.
                ServerCacheUtils::Decode(damaged);
            } catch (const std::runtime_error&) {
                continue;
            }
        }
    }

    std::string nested = whole.substr(0, 17);
    for (int level = 0; level < 100'000; ++level) {
        // Each record is an array whose one item is the next record. The length of 9 is given
        // because the literal contains zero bytes.
        nested.append("\x10\x01\0\0\0\x01\0\0\0", 9);
    }
    EXPECT_THROW(ServerCacheUtils::Decode(nested), std::runtime_error);
}

} // namespace
