#include "core/facade/Vexmoor.h"
#include "core/json/JsonSerializer.h"
#include "core/project/ProjectSaveDataInterface.h"
#include "core/save/CoreBuckets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "levels/flow/GameManager.h"
#include "support/Environment.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using SavedValues = std::map<std::string, std::string>;

/// Every value of the core's and the game's buckets, by "bucket/key", as the store holds them now.
SavedValues ReadSavedValues()
{
    VXCore::BucketList buckets = VXCore::CreateCoreBuckets();
    ProjectSaveDataInterface().CreateProjectBuckets(buckets);
    SavedValues values;
    for (const auto& bucket : buckets) {
        bucket->LoadFromDisk();
        for (const auto& [key, value] : bucket->GetData()) {
            values.emplace(fmt::format("{}/{}", bucket->GetBucketKey(), key),
                VXCore::JsonSerializer::JsonEncode(value).value_or(""));
        }
    }
    return values;
}

std::optional<double> AsNumber(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                    : std::nullopt;
}

/// Saved values that a run rightly rewrites, by the start of their stored key, which is the
/// declared key and then any sub-key. The pause writes times from the clock, and a headless run is
/// ahead of the wall clock, so that the next start may well write an earlier one; the queue of
/// analytics events empties as they are sent; and each start takes from the seen cosmetics every
/// item that is no progress reward, which it saves only at the next pause.
constexpr std::array<std::string_view, 4> REWRITTEN {
    "BUCKET_USE_STATS/stats_session_finished_time_stamp",
    "PUSH_NOTIFICATIONS/SCHEDULED_PUSH_NOTIFICATIONS",
    "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE/",
    "BUCKET_GAMEPLAYSUBMODULE/seen_cosmetics",
};

bool IsRewritten(std::string_view key)
{
    return std::ranges::any_of(
        REWRITTEN, [key](std::string_view rewritten) { return key.starts_with(rewritten); });
}

/// The items of a saved list, in their text; none for a value that is no list.
std::optional<std::set<std::string_view>> ListItems(std::string_view value)
{
    const size_t open = value.find(":[");
    const size_t close = value.rfind("]}");
    if (value.find("savedList") == value.npos || open == value.npos || close == value.npos) {
        return std::nullopt;
    }
    std::set<std::string_view> items;
    for (const std::string_view item :
        Strings::Split(value.substr(open + 2, close - open - 2), ',')) {
        items.insert(item);
    }
    return items;
}

/// Whether the list `after` still holds every item of `before`, in any order.
bool KeepsEveryItem(std::string_view before, std::string_view after)
{
    const auto items = ListItems(before);
    const auto kept = ListItems(after);
    return items && kept && std::ranges::includes(*kept, *items);
}

/// A start and a few seconds of play may add values, raise counters and add to lists; nothing else
/// may change.
void ExpectKept(const SavedValues& saved, const SavedValues& kept)
{
    for (const auto& [key, value] : saved) {
        const auto found = kept.find(key);
        if (IsRewritten(key)) {
            continue;
        }
        if (found == kept.end()) {
            ADD_FAILURE() << key << " was lost";
        } else if (found->second != value) {
            const auto before = AsNumber(value);
            const auto after = AsNumber(found->second);
            EXPECT_TRUE(
                (before && after && *after >= *before) || KeepsEveryItem(value, found->second))
                << key << " went from " << value << " to " << found->second;
        }
    }
}

/// How a round ends the real program: after its frames, or by a signal at a random moment.
enum class Ending { RUNS_OUT, KILLED, TOLD_TO_QUIT, KILLED_WHILE_QUITTING };

constexpr std::array<std::string_view, 4> ENDING_NAMES { "runs out of frames", "is killed",
    "is told to quit", "is killed while it quits" };

/// The real program, headless, on `data`, ended in that way after `milliseconds`. Answers whether
/// it ended as it was meant to.
bool RunProgram(const fs::path& data, uint64_t seed, Ending ending, int milliseconds)
{
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brassholt";
    const std::string dataText = data.string();
    const std::string seedText = std::to_string(seed);
    // At some thousands of frames a second, a run that is not ended in time lasts minutes.
    const std::string framesText =
        std::to_string(ending == Ending::RUNS_OUT ? milliseconds * 10 : 10'000'000);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), "brassholt", "--headless", "--data-dir", dataText.c_str(), "--seed",
            seedText.c_str(), "--frames", framesText.c_str(), nullptr);
        _exit(127);
    }
    if (ending != Ending::RUNS_OUT) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(child, ending == Ending::KILLED ? SIGKILL : SIGTERM);
    }
    if (ending == Ending::KILLED_WHILE_QUITTING) {
        // The pause and the quit each save: this lands in or between them, or after both.
        std::this_thread::sleep_for(std::chrono::microseconds(milliseconds * 5));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool hasQuit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // In the first moments, before its handlers are set, a program told to quit dies of the signal
    // as of a kill; the next start must keep what it had saved all the same.
    const bool wasKilled = signal == SIGKILL && ending != Ending::TOLD_TO_QUIT;
    const bool diedEarly = signal == SIGTERM;
    return hasQuit || (ending != Ending::RUNS_OUT && (wasKilled || diedEarly));
}

using Kill = PlayTest;

// Each round ends the real program at a random moment, by a kill or by a quit, and the next start
// must load every value that had been saved by then, and play on without an error.
TEST_F(Kill, ARestartKeepsAllThatWasSavedAndPlaysOn)
{
    const int rounds = NumberFromEnvironment("BRASSHOLT_KILL_ROUNDS", 8);
    std::mt19937_64 chance(7);
    const fs::path listed = m_data.Path() / "saved-values.tsv";
    for (int round = 0; round < rounds; ++round) {
        const auto ending = static_cast<Ending>(round % 4);
        // Every third round the program starts in a level, as after leaving in the middle of one.
        if (round % 3 == 2) {
            RunOnce([&] {
                // Onwards only, as a player goes, for a level index never falls.
                PrepareProgress(round * 16 / rounds, round % 3);
                Vexmoor::SetBool(GameManager::WAS_IN_MINIGAME_KEY, true);
            });
        }
        const int milliseconds = std::uniform_int_distribution<int>(0, 1500)(chance);
        ASSERT_TRUE(RunProgram(m_data.Path(), round + 1, ending, milliseconds))
            << "round " << round << ": the program " << ENDING_NAMES[round % 4];

        // The next start, which then plays on for a while and quits.
        RunOnce([&] {
            Launch();
            std::string text;
            for (const auto& [key, value] : ReadSavedValues()) {
                text += fmt::format("{}\t{}\n", key, value);
            }
            ASSERT_TRUE(Files::Write(listed, text));
            OpenGame();
            StepSeconds(5);
        });
        RunOnce([&] {
            Launch();
            const std::string text = Files::Read(listed).value();
            SavedValues saved;
            for (const std::string_view line : Strings::Split(text, '\n')) {
                if (const auto tab = line.find('\t'); tab != line.npos) {
                    saved.emplace(line.substr(0, tab), line.substr(tab + 1));
                }
            }
            ExpectKept(saved, ReadSavedValues());
        });
        ASSERT_FALSE(HasFailure()) << "round " << round << ": the program "
                                   << ENDING_NAMES[round % 4] << " after " << milliseconds << " ms";
    }
}

} // namespace
