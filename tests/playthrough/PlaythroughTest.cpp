#include "playthrough/Playthrough.h"
#include "ads/game/AdLocations.h"
#include "core/facade/Vexmoor.h"
#include "core/project/ProjectSaveDataInterface.h"
#include "core/save/CoreBuckets.h"
#include "economy/ledger/MutationHistoryManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "framework/events/GameCoreEvents.h"
#include "levels/flow/GameManager.h"
#include "platform/phone/PreferenceStore.h"
#include "playthrough/LevelPlayer.h"
#include "playthrough/StockAudit.h"
#include "support/AdViewer.h"
#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/OwnProcess.h"
#include "support/TemporaryFolder.h"
#include "world/tutorial/ArcadeIdleFTUEManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <csignal>
#include <fstream>

#include <malloc.h>

namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using FtueStage = ArcadeIdleGameEnums::FtueStage;

/// How much the game keeps in its store, as it has last saved it: the buckets, and the records of
/// the ledger, which are each an entry of their own.
struct SaveFigures {
    size_t bucketBytes = 0;
    int records = 0;
};

SaveFigures MeasureSave()
{
    VXCore::BucketList buckets = VXCore::CreateCoreBuckets();
    ProjectSaveDataInterface().CreateProjectBuckets(buckets);
    SaveFigures figures;
    platform::PreferenceStore& store = platform::Get().Preferences();
    for (const auto& bucket : buckets) {
        figures.bucketBytes += store.GetString(bucket->GetBucketKey()).size();
    }
    figures.records =
        store.GetInt(std::string(VXZindle::MutationHistoryManager::MUTATION_INDEX), 1) - 1;
    return figures;
}

/// In bytes: what the process holds in memory, and what of it is allocated from the heap.
struct MemoryFigures {
    size_t resident = 0;
    size_t heap = 0;
};

MemoryFigures MeasureMemory()
{
    std::ifstream status("/proc/self/status");
    size_t resident = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            resident = std::stoul(line.substr(6)) * 1024;
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    return { resident, heap.uordblks + heap.hblkhd };
}

/// Remote settings under which the shop's interstitial comes without an ad break before it. The
/// ad break waits for its interstitial, and any request in that wait ends it, a refused one
/// included, such as the staff's as they fill a rack; its interstitial may then never come.
std::filesystem::path WriteServicesWithoutAdBreak(const std::filesystem::path& folder)
{
    const Json shipped = Json::Parse(
        Files::Read(Assets::LocateFolder().value() / "FirebaseConfigs/CoreSettings.json").value());
    // A list is replaced whole.
    Json locations = Json::Array();
    for (Json location : shipped["ads"]["interstitial"]["locations"].Items()) {
        if (location["location"].AsText() == AdLocations::Ints::INTERSTITIAL_ARCADE_IDLE) {
            location.Set("enableAdBreakPopup", false);
        }
        locations.Push(std::move(location));
    }
    const Json interstitial = Json::Object({ { "locations", locations } });
    const Json remote = Json::Object({ { "CoreSettings",
        Json::Object({ { "ads", Json::Object({ { "interstitial", interstitial } }) } }) } });
    EXPECT_TRUE(Files::Write(folder / "remote.json", remote.Dump()));
    EXPECT_TRUE(Files::Write(folder / "services.json", R"({ "remoteConfig": "remote.json" })"));
    return folder / "services.json";
}

/// Whole runs of the real game, each in a process of its own, on one save that carries over.
class Playthroughs : public testing::Test {
protected:
    Playthrough::Settings Settings(Goal goal, std::optional<float> minutes = {}) const
    {
        Playthrough::Settings settings;
        settings.game.dataFolder = m_data.Path() / "data";
        settings.game.isHeadless = true;
        settings.game.seed = 1;
        settings.goal = goal;
        settings.minutes = minutes;
        return settings;
    }

    /// "path currency amount" a line, as the game saved them.
    std::filesystem::path StacksFile() const { return m_data.Path() / "stacks.txt"; }

    static void WriteStacks(const std::filesystem::path& file)
    {
        std::ofstream out(file);
        for (const auto& [name, amount] : StockAudit::SavedStacks()) {
            out << name << '=' << amount << '\n';
        }
    }

    static std::map<std::string, int64_t> ReadStacks(const std::filesystem::path& file)
    {
        std::map<std::string, int64_t> stacks;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const size_t split = line.rfind('=');
            stacks[line.substr(0, split)] = std::stoll(line.substr(split + 1));
        }
        return stacks;
    }

    /// From a fresh save, past the shop's first lesson.
    void PlayTutorial() const
    {
        RunInOwnProcess([&] {
            Playthrough play(Settings(Goal::TUTORIAL), stdout);
            play.Play();
            ASSERT_TRUE(play.IsDone());
            play.Quit();
        });
    }

    /// One run that plays that many whole levels on from the save; `check` looks at it before it
    /// quits.
    void PlayLevels(int levels, const std::function<void(const Playthrough&)>& check) const
    {
        RunInOwnProcess([&] {
            Playthrough::Settings settings = Settings(Goal::LEVEL);
            settings.levels = levels;
            Playthrough play(settings, stdout);
            play.Play();
            ASSERT_TRUE(play.IsDone());
            check(play);
            play.Quit();
        });
    }

    TemporaryFolder m_data;
};

/// The entries from the one that begins with `what`, onwards; none when there is none.
std::span<const Timeline::Entry> From(
    std::span<const Timeline::Entry> entries, std::string_view what)
{
    const auto found = std::ranges::find_if(
        entries, [what](const Timeline::Entry& entry) { return entry.what.starts_with(what); });
    return { found, entries.end() };
}

TEST_F(Playthroughs, ALevelIsPlayedFromTheCounterByHandAndPaysIntoTheShop)
{
    PlayTutorial();
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::LEVEL), stdout);
        play.Play();
        ASSERT_TRUE(play.IsDone());
        const auto entries = From(play.GetTimeline().Entries(), "a visitor comes to the counter");
        for (const char* step : { "the screen is BuyingMinigameScreen", "inspected the item",
                 "bought the item", "wrote", "confirmed the price", "handed over the item",
                 "the level is won", "the level earned" }) {
            EXPECT_FALSE(From(entries, step).empty()) << step;
        }
        // What the screen promised is paid, and nothing else moves the cash until the shop is
        // back.
        const auto earned = From(entries, "the level earned");
        const auto back = From(earned, "collected");
        ASSERT_FALSE(back.empty());
        int paid = 0;
        ASSERT_EQ(std::sscanf(From(earned, "the level pays").front().what.c_str(),
                      "the level pays %d", &paid),
            1);
        EXPECT_GT(paid, 0);
        EXPECT_EQ(back.front().cash - earned.front().cash, paid);
        play.Quit();
    });
}

// A game left as a level's last screen comes up opens on that screen again, over the shop, with
// the reward owed: it is collected there, and the next level is played.
TEST_F(Playthroughs, AStartThatOwesALevelsRewardCollectsItAndPlaysOn)
{
    PlayTutorial();
    RunInOwnProcess([&] {
        // Told to quit, as a phone ends an app, which saves and ends the process.
        const QuitSignals signals;
        Playthrough::Settings settings = Settings(Goal::LEVEL);
        settings.signals = &signals;
        Playthrough play(settings, stdout);
        const Tracked listener;
        VXGameCore::GameCoreEvents::GameplayLevelCompleted.Subscribe(
            &listener, [] { std::raise(SIGTERM); });
        play.Play();
        ADD_FAILURE() << "the level was played out";
    });
    PlayLevels(2, [](const Playthrough& play) {
        const auto& entries = play.GetTimeline().Entries();
        ASSERT_GE(entries.size(), 2U);
        EXPECT_EQ(entries[1].what, "the screen is LevelCompleteScreen");
        const auto collected = From(entries, "collected");
        ASSERT_FALSE(collected.empty());
        EXPECT_LT(collected.front().seconds, 30);
        EXPECT_FALSE(From(collected, "a visitor comes to the counter").empty());
    });
}

// In a country whose players must answer the consent form, a first start lays it over the shop;
// it is answered by touch, and the tutorial plays on.
TEST_F(Playthroughs, AFirstStartInAConsentCountryAnswersTheFormAndPlaysOn)
{
    RunInOwnProcess([&] {
        Playthrough::Settings settings = Settings(Goal::TUTORIAL);
        settings.game.servicesFile = m_data.Write("services.json", R"({ "country": "GB" })");
        Playthrough play(settings, stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        EXPECT_THAT(play.GetTimeline().Entries(),
            Contains(Field(&Timeline::Entry::what, "agreed to the consent form")));
        play.Quit();
    });
}

TEST_F(Playthroughs, TheShooterIsWonWithAndWithoutRapidFireTwiceInOneRun)
{
    PlayTutorial();
    PlayLevels(2, [](const Playthrough& play) {
        const auto& shootings = play.GetLevelPlayer().Shootings();
        ASSERT_EQ(shootings.size(), 2U);
        // Rapid fire is offered at the first shooting stage after a start.
        EXPECT_TRUE(shootings[0].hasRapidFire);
        EXPECT_FALSE(shootings[1].hasRapidFire);
        EXPECT_NE(shootings[0].level, shootings[1].level);
        for (const LevelPlayer::Shooting& shooting : shootings) {
            EXPECT_FLOAT_EQ(shooting.timeScale, 1) << shooting.level;
            EXPECT_FLOAT_EQ(shooting.fixedStep, GameManager::FIXED_TIME_VALUE) << shooting.level;
        }
    });
}

TEST_F(Playthroughs, FromAFreshSaveTheWholeShopIsBoughtAndComesBackAsItWasSaved)
{
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::TUTORIAL), stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        play.Quit();
    });
    // It goes on from that save.
    RunInOwnProcess([&] {
        // Every area, rack, machine and hire, and all the levels, by one who never watches a video.
        Playthrough::Settings settings = Settings(Goal::SHOP);
        settings.watchesVideos = false;
        Playthrough play(settings, stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        EXPECT_TRUE(play.GetTuning().everythingBought);
        const auto& entries = play.GetTimeline().Entries();
        for (const char* done :
            { "bought Rack", "bought Armoury", "upgraded upgrade_assistant_purchase_1",
                "upgraded upgrade_cashier_purchase_1", "ammunition is stocked" }) {
            EXPECT_THAT(entries, Contains(Field(&Timeline::Entry::what, HasSubstr(done))));
        }
        // What is bought with some to spare leaves no free offer in the way.
        EXPECT_EQ(play.GetTuning().videos, 0);
        EXPECT_THAT(entries,
            Contains(Field(&Timeline::Entry::what,
                testing::AllOf(HasSubstr("upgraded"), testing::Not(HasSubstr("purchase"))))));
        WriteStacks(StacksFile());
        play.Quit();
    });
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::SHOP), stdout);
        play.Open();
        const auto stacks = StockAudit::SavedStacks();
        EXPECT_GT(stacks.size(), 20U);
        EXPECT_EQ(stacks, ReadStacks(StacksFile()));
        play.Quit();
    });
}

// With no network, ads and remote settings fail as they would on a train, and a video that the
// player asks for does not come: the game says so, and the level goes on without what it would
// pay. The tutorial and a whole level play through and the game logs no error, and the next start,
// offline too, finds the tutorial over, the level won and every stack and the cash as saved.
TEST_F(Playthroughs, OfflineTheTutorialAndALevelPlayAndTheirSaveIsKept)
{
    Playthrough::Settings offline = Settings(Goal::LEVEL);
    offline.game.isOffline = true;
    RunInOwnProcess([&] {
        Playthrough play(offline, stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        WriteStacks(StacksFile());
        play.Quit();
    });
    RunInOwnProcess([&] {
        Playthrough play(offline, stdout);
        play.Open();
        EXPECT_TRUE(
            ArcadeIdleFTUEManager::Instance()->IsFTUEStageComplete(FtueStage::INITIAL_CUSTOMERS));
        EXPECT_EQ(Vexmoor::CurrentLevel(), 1);
        EXPECT_EQ(StockAudit::SavedStacks(), ReadStacks(StacksFile()));
        play.Quit();
    });
}

// A shop with everything bought, left open: customers come, the staff serve them and VIPs drop
// notes that nobody picks up. Every quarter of an hour the player comes back to the game, which
// saves it; the first return an hour after the remote settings were fetched fetches them again, and
// the shop then asks for an interstitial. One player closes each interstitial; the other leaves it
// up, and the game stands frozen under it. After the first hour, the hours that follow grow neither
// the save nor the memory by 5%. BRASSHOLT_IDLE_HOURS is how many follow.
TEST_F(Playthroughs, LeftOpenTheShopGrowsNeitherItsSaveNorItsMemory)
{
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::SHOP), stdout);
        play.Play();
        play.Quit();
    });
    const int hours = 1 + NumberFromEnvironment("BRASSHOLT_IDLE_HOURS", 1);
    for (const bool closesAds : { true, false }) {
        // Each player from the same save.
        Playthrough::Settings settings = Settings(Goal::SHOP);
        settings.game.dataFolder = m_data.Path() / (closesAds ? "closes" : "leaves");
        settings.game.servicesFile = WriteServicesWithoutAdBreak(m_data.Path());
        std::filesystem::copy(m_data.Path() / "data", settings.game.dataFolder,
            std::filesystem::copy_options::recursive);
        RunInOwnProcess([&] {
            App app(settings.game);
            ASSERT_TRUE(StepUntil([] { return Playthrough::IsInShop(); }, 60));
            int interstitials = 0;
            std::vector<std::pair<SaveFigures, MemoryFigures>> hourly;
            for (int quarter = 1; quarter <= hours * 4; ++quarter) {
                for (int second = 0; second < 15 * 60; ++second) {
                    StepSeconds(1);
                    if (closesAds && IsAdOnScreen(platform::AdKind::INTERSTITIAL)) {
                        ASSERT_TRUE(CloseInterstitial());
                        ++interstitials;
                    }
                }
                // Saves every changed bucket.
                Engine::Get().SetFocus(false);
                Step();
                Engine::Get().SetFocus(true);
                Step();
                if (quarter % 4 == 0) {
                    const auto& [save, memory] =
                        hourly.emplace_back(MeasureSave(), MeasureMemory());
                    fmt::print("{} interstitials, after hour {}: save {} bytes and {} ledger "
                               "records, {} bytes resident, {} on the heap\n",
                        closesAds ? "closing" : "leaving", quarter / 4, save.bucketBytes,
                        save.records, memory.resident, memory.heap);
                }
            }
            // The returns brought interstitials up.
            if (closesAds) {
                EXPECT_GT(interstitials, 0);
            } else {
                EXPECT_TRUE(IsAdOnScreen(platform::AdKind::INTERSTITIAL));
            }
            const auto& [save, memory] = hourly.front();
            for (const auto& [laterSave, laterMemory] : std::span(hourly).subspan(1)) {
                EXPECT_LT(laterSave.bucketBytes, save.bucketBytes * 105 / 100);
                EXPECT_EQ(laterSave.records, save.records);
                EXPECT_LT(laterMemory.heap, memory.heap * 105 / 100);
                EXPECT_LT(laterMemory.resident, memory.resident * 105 / 100);
            }
            app.Quit();
        });
    }
}

TEST_F(Playthroughs, TheSameSeedPlaysTheSameTutorialAndLevel)
{
    const auto play = [&](const std::filesystem::path& file) {
        RunInOwnProcess([&] {
            std::filesystem::remove_all(m_data.Path() / "data");
            std::FILE* out = std::fopen(file.c_str(), "w");
            Playthrough(Settings(Goal::LEVEL), out).Play();
            std::fclose(out);
        });
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = play(m_data.Path() / "first.txt");
    EXPECT_THAT(first, HasSubstr("INITIAL_CUSTOMERS is over"));
    EXPECT_THAT(first, HasSubstr("inspected the item"));
    EXPECT_EQ(play(m_data.Path() / "second.txt"), first);
}

} // namespace
