#include "core/facade/CoreAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "core/security/Compression.h"
#include "economy/legacy/LegacyCacheFile.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "framework/bank/BaseBank.h"
#include "framework/bank/LocalBank.h"
#include "platform/local/phone/SqlitePreferences.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int SAVED_MONEY = 1234;
constexpr int LEGACY_MONEY = 5000;
/// Beyond what any reader takes: the largest legacy file, and what HTTP accepts.
constexpr size_t HUGE_BYTES = size_t { 17 } << 20;

enum class Damage { CUT_SHORT, SCRAMBLED, WRONGLY_TYPED, HUGE };

std::string Scrambled(std::string bytes)
{
    for (size_t at = 0; at < bytes.size(); at += 7) {
        bytes[at] = static_cast<char>(bytes[at] ^ (0x5A + at % 97));
    }
    return bytes;
}

std::string Damaged(const std::string& good, Damage damage, std::string_view wronglyTyped)
{
    switch (damage) {
    case Damage::CUT_SHORT:
        return good.substr(0, good.size() / 2);
    case Damage::SCRAMBLED:
        return Scrambled(good);
    case Damage::WRONGLY_TYPED:
        return std::string(wronglyTyped);
    case Damage::HUGE:
        break;
    }
    // Repeated whole, most of these would read as the first copy and some trailing bytes.
    std::string huge;
    while (huge.size() < HUGE_BYTES) {
        huge += good;
    }
    return Scrambled(huge);
}

/// A length in four little-endian bytes, then gzip: how the packed caches are laid out.
std::string Packed(std::string_view bytes)
{
    const auto length = static_cast<uint32_t>(bytes.size());
    std::string file;
    for (int i = 0; i < 4; ++i) {
        file += static_cast<char>(length >> (8 * i));
    }
    return file + VXCore::Compression::GZip(bytes);
}

/// Where a damaged input reaches the game.
enum class Place { DATA_FILE, BUCKET, SERVER };

/// One input from outside the program, its good form, and what the game says when it is damaged.
struct Input {
    std::string name;
    Place place = Place::DATA_FILE;
    /// Text that has the right shape but the wrong kind of content.
    std::string wronglyTyped;
    /// A line that the damaged run logs. An error line is taken; a lesser one need only be there.
    std::string logged;
    bool isError = true;
    /// The damaged file is kept beside its new form, for a rescue.
    bool isKeptAside = false;
};

std::ostream& operator<<(std::ostream& stream, const Input& input)
{
    return stream << input.name;
}

const std::string PACKED_TEXT = Packed(R"({"not": "what is expected"})");
const std::string PLAIN_LEGACY = LegacyCacheFile(LEGACY_MONEY, 1).Plain();
const std::string PACKED_LEGACY = LegacyCacheFile(LEGACY_MONEY, 1).Packed();

/// Every bucket that a short first session leaves, the one holding the cash included. The
/// notifications' bucket is saved only once some are scheduled.
constexpr std::string_view BUCKETS[] { "BUCKET_ANALYTICS",
    "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE", "BUCKET_ATTRIBUTION", "BUCKET_CORE", "BUCKET_DEVICE",
    "BUCKET_GAME_CORE", "BUCKET_GAMEPLAY", "BUCKET_GAMEPLAYSUBMODULE", "BUCKET_USE_STATS", "GDPR" };
constexpr std::string_view CASH_BUCKET = "BUCKET_GAME_CORE";

std::vector<Input> Inputs()
{
    std::vector<Input> inputs {
        { .name = "preferences.db",
            .wronglyTyped = R"({"BUCKET_GAME_CORE": 1})",
            .logged = "Cannot use",
            .isKeptAside = true },
        { .name = "device.json",
            .wronglyTyped = R"({"uniqueId": 5, "advertisingId": ["a"]})",
            .logged = "device.json cannot be read",
            .isKeptAside = true },
        { .name = "core_requests_cache.dat.gz",
            .wronglyTyped = PACKED_TEXT,
            .logged = "Failed to" },
        // A packed legacy file that holds the plain form, and the other way round.
        { .name = "zindle_cache.dat.gz1",
            .wronglyTyped = PLAIN_LEGACY,
            .logged = "Failed to load file",
            .isError = false },
        { .name = "zindle_cache.dat.bz",
            .wronglyTyped = PLAIN_LEGACY,
            .logged = "Failed to deserialize" },
        { .name = "zindle_cache.dat",
            .wronglyTyped = PACKED_LEGACY,
            .logged = "Failed to deserialize" },
        { .name = "remote.json",
            .wronglyTyped = R"(["abGroup", "b"])",
            .logged = "Fetch was unsuccessful" },
        { .name = "remote_config.json",
            .wronglyTyped = R"({"fetchTime": "now", "values": [1]})",
            .logged = "Fetch was unsuccessful" },
        { .name = "get_country",
            .place = Place::SERVER,
            .wronglyTyped = R"({"country": 5})",
            .logged = "LocationRequestError",
            .isError = false },
        { .name = "get_analytics_parameter",
            .place = Place::SERVER,
            .wronglyTyped = R"({"parameters": {"name": 5}})",
            .logged = "parameter definitions" },
    };
    for (const std::string_view bucket : BUCKETS) {
        inputs.push_back({ .name = std::string(bucket),
            .place = Place::BUCKET,
            .wronglyTyped = R"({"compressed": "yes", "data": 5})",
            .logged = fmt::format("Bucket: {} cannot be read", bucket) });
    }
    return inputs;
}

/// The names in each bucket's table.
std::map<std::string, std::set<std::string>> SavedNames(const fs::path& file)
{
    platform::SqlitePreferences store(file);
    std::map<std::string, std::set<std::string>> names;
    for (const std::string_view bucket : BUCKETS) {
        const VXCore::JsonValue record =
            VXCore::JsonSerializer::JsonDecode(store.GetString(bucket));
        const auto* table = record.As<VXCore::Hashtable>();
        const auto data = table ? VXCore::BucketBase::BuildDecompressedData(*table) : std::nullopt;
        for (const auto& [name, value] : data.value_or(VXCore::Hashtable())) {
            names[std::string(bucket)].insert(name);
        }
    }
    return names;
}

/// Each input from outside, damaged in each way while a save is in place: the game boots with a
/// clear line in its log and keeps what was not damaged.
class DamagedInput : public PlayTest,
                     public testing::WithParamInterface<std::tuple<Input, Damage>> {
protected:
    DamagedInput()
    {
        WriteServices(fmt::format(
            R"({{ "server": "{}", "remoteConfig": "remote.json" }})", m_server.Url("/")));
        m_data.Write("remote.json", GOOD_REMOTE_CONFIG);
        // Analytics uploads go to the server's base address.
        m_server.On("/", {});
        // Until a country is known it is asked for at each start, so the run that saves has none
        // when the damaged answer is to be its.
        m_server.On("/get_analytics_parameter", { .body = GoodAnswer("get_analytics_parameter") });
        if (std::get<0>(GetParam()).name != "get_country") {
            m_server.On("/get_country", { .body = GoodAnswer("get_country") });
        }
    }

    static auto Bank() { return VXCore::Zuvadiri::GameCore()->Bank().BaseBank(); }

    fs::path DataFile(std::string_view name) const { return m_data.Path() / name; }

    static std::string GoodAnswer(std::string_view endpoint)
    {
        return endpoint == "get_country"
            ? R"({"country": "US"})"
            : Files::Read(Assets::LocateFolder().value() / "Configs/EventValidatorCache.bytes")
                  .value();
    }

    /// The good form of the input as the saved run left it, or as this version would write it.
    std::string GoodForm(const Input& input) const
    {
        if (input.place == Place::BUCKET) {
            return platform::SqlitePreferences(DataFile("preferences.db")).GetString(input.name);
        }
        if (input.place == Place::SERVER) {
            return GoodAnswer(input.name);
        }
        if (input.name.starts_with("zindle_cache.dat")) {
            return input.name == "zindle_cache.dat" ? PLAIN_LEGACY : PACKED_LEGACY;
        }
        return Files::Read(DataFile(input.name)).value();
    }

    void Plant(const Input& input, const std::string& bytes)
    {
        switch (input.place) {
        case Place::BUCKET: {
            platform::SqlitePreferences store(DataFile("preferences.db"));
            store.SetString(input.name, bytes);
            store.Flush();
            break;
        }
        case Place::SERVER:
            m_server.On("/" + input.name, { .body = bytes });
            break;
        case Place::DATA_FILE:
            ASSERT_TRUE(Files::Write(DataFile(input.name), bytes));
        }
        // A damaged packed legacy file leaves the plain one to serve.
        if (input.name.starts_with("zindle_cache.dat.")) {
            ASSERT_TRUE(Files::Write(DataFile("zindle_cache.dat"), PLAIN_LEGACY));
        }
    }

    static constexpr std::string_view GOOD_REMOTE_CONFIG = R"({ "abGroup": "b" })";

    LoopbackServer m_server;
};

TEST_P(DamagedInput, TheGameBootsSaysSoAndKeepsTheRest)
{
    const auto& [input, damage] = GetParam();
    RunOnce([&] {
        OpenGame();
        Bank()->OverrideMoney(SAVED_MONEY);
        // The core bucket is saved once the country is known.
        if (input.name != "get_country") {
            ASSERT_TRUE(StepUntilAnswered(
                [] { return !VXCore::Zuvadiri::Core()->GetString("COUNTRY_CODE", "").empty(); }));
        }
    });
    const auto saved = SavedNames(DataFile("preferences.db"));
    // A save that was never migrated reads a legacy file at its next start.
    const std::string good = GoodForm(input);
    ASSERT_FALSE(good.empty());
    const std::string damaged = Damaged(good, damage, input.wronglyTyped);
    Plant(input, damaged);
    // Offline, only what the last fetch left can serve.
    m_options.isOffline = input.name == "remote_config.json";

    RunOnce([&] {
        OpenGame();
        StepSeconds(2);
        if (input.isKeptAside) {
            EXPECT_TRUE(Files::Read(DataFile(input.name + ".unreadable-1")) == damaged);
        }
        // A damaged packed legacy file leaves the plain one to raise the cash to its coins.
        if (input.name.starts_with("zindle_cache.dat.")) {
            EXPECT_EQ(Bank()->FetchCurrentMoney(), LEGACY_MONEY);
        } else if (input.name != "preferences.db" && input.name != CASH_BUCKET) {
            EXPECT_EQ(Bank()->FetchCurrentMoney(), SAVED_MONEY);
        }
        if (input.isError) {
            EXPECT_GE(m_log.TakeErrors(input.logged), 1) << input.logged;
        } else {
            EXPECT_TRUE(m_log.Saw(input.logged)) << input.logged;
        }
    });
    if (input.name != "preferences.db") {
        const auto kept = SavedNames(DataFile("preferences.db"));
        for (const auto& [bucket, names] : saved) {
            if (bucket != input.name) {
                EXPECT_THAT(kept.at(bucket), testing::IsSupersetOf(names)) << bucket;
            }
        }
    }
    // What the last good fetch left is not lost to a bad one.
    if (input.name == "remote.json") {
        EXPECT_THAT(Files::Read(DataFile("remote_config.json")).value_or(""),
            testing::HasSubstr(R"("abGroup")"));
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Input, Damage>>& info)
{
    constexpr std::string_view DAMAGES[] { "CutShort", "Scrambled", "WronglyTyped", "Huge" };
    std::string name = fmt::format(
        "{}_{}", std::get<0>(info.param).name, DAMAGES[static_cast<int>(std::get<1>(info.param))]);
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(c) && c != '_'; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, DamagedInput,
    testing::Combine(testing::ValuesIn(Inputs()),
        testing::Values(Damage::CUT_SHORT, Damage::SCRAMBLED, Damage::WRONGLY_TYPED, Damage::HUGE)),
    NameOf);

} // namespace
