#include "support/RestartTest.h"

#include "core/json/JsonSerializer.h"
#include "core/project/ProjectSaveDataInterface.h"
#include "core/save/CoreBuckets.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <csignal>
#include <map>
#include <set>
#include <thread>

#include <sys/wait.h>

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

std::optional<std::set<std::string_view>> SavedListItems(std::string_view value)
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

namespace {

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
/// analytics events empties as they are sent; each start takes from the seen cosmetics every item
/// that is no progress reward, which it saves only at the next pause; and the first shooting stage
/// of each start counts the stages until the next rapid-fire offer anew.
constexpr std::array<std::string_view, 5> REWRITTEN {
    "BUCKET_USE_STATS/stats_session_finished_time_stamp",
    "PUSH_NOTIFICATIONS/SCHEDULED_PUSH_NOTIFICATIONS",
    "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE/",
    "BUCKET_GAMEPLAYSUBMODULE/seen_cosmetics",
    "BUCKET_GAMEPLAY/SHOOTING_POPUP",
};

bool IsRewritten(std::string_view key)
{
    return std::ranges::any_of(
        REWRITTEN, [key](std::string_view rewritten) { return key.starts_with(rewritten); });
}

/// What was saved under `key`, or the default of a number.
std::string_view SavedOrZero(const SavedValues& saved, const std::string& key)
{
    const auto found = saved.find(key);
    return found == saved.end() ? "0" : std::string_view(found->second);
}

/// Whether `key` went to `after` as the start of the saved stage sets it, since a restart in a
/// level starts that stage again: it clears the times of the stage before once that is over, makes
/// the stage the last one started and its level the one whose attempts are counted, a buying stage
/// forgets the price agreed before, and a selling stage the price of a sale that it did not see to
/// its end.
bool IsSetByStageStart(const SavedValues& saved, std::string_view key, std::string_view after)
{
    const auto was = [&saved](std::string_view of) {
        return SavedOrZero(saved, fmt::format("BUCKET_GAME_CORE/{}", of));
    };
    if (key == "BUCKET_GAME_CORE/last_stage_completed"
        || key == "BUCKET_GAME_CORE/current_level_duration"
        || key == "BUCKET_GAME_CORE/current_level_ad_watched_duration") {
        return was("last_stage_completed") == "1";
    }
    if (key == "BUCKET_GAME_CORE/CURRENT_CLIENT_ID") {
        return true;
    }
    if (key == "BUCKET_GAME_CORE/last_active_progress_manager_level_index") {
        return after == was("progress_manager_level_index");
    }
    if (key == "BUCKET_GAME_CORE/last_active_progress_manager_stage_index") {
        return after == was("progress_manager_stage_index");
    }
    const std::string_view stage = was("progress_manager_stage_index");
    return after == "0"
        && ((key == "BUCKET_GAMEPLAY/buying_price_Key" && stage == "0")
            || (key == "BUCKET_GAMEPLAY/selling_price_Key" && stage == "2"));
}

/// Whether `key` changed as the reward of a finished level was paid at the start, which also leads
/// out of the level.
bool IsSetByPayingReward(const SavedValues& saved, std::string_view key)
{
    const auto owed = saved.find("BUCKET_GAMEPLAY/level_reward_owed");
    return owed != saved.end() && owed->second == "1"
        && (key == "BUCKET_GAMEPLAY/level_reward_owed" || key == "BUCKET_GAMEPLAY/was_in_minigame");
}

/// Whether `key` holds what lies in one of the shop's stacks, "clientId_currency" after the bank's
/// key, which customers and staff move by themselves. The bank's own balance, by currency alone,
/// is no stack.
bool IsInShopStack(std::string_view key)
{
    constexpr std::string_view BANK = "BUCKET_GAME_CORE/simple_bank_money_core";
    return key.starts_with(BANK) && key.substr(BANK.size()).find('_') != key.npos;
}

/// Whether the list `after` still holds every item of `before`, in any order.
bool KeepsEveryItem(std::string_view before, std::string_view after)
{
    const auto items = SavedListItems(before);
    const auto kept = SavedListItems(after);
    return items && kept && std::ranges::includes(*kept, *items);
}

void ExpectKept(const SavedValues& saved, const SavedValues& kept)
{
    for (const auto& [key, value] : saved) {
        const auto found = kept.find(key);
        if (IsRewritten(key)) {
            continue;
        }
        if (found == kept.end()) {
            ADD_FAILURE() << key << " was lost";
        } else if (found->second != value && !IsInShopStack(key)) {
            const auto before = AsNumber(value);
            const auto after = AsNumber(found->second);
            EXPECT_TRUE((before && after && *after >= *before)
                || KeepsEveryItem(value, found->second)
                || IsSetByStageStart(saved, key, found->second) || IsSetByPayingReward(saved, key))
                << key << " went from " << value << " to " << found->second;
        }
    }
}

} // namespace

std::string_view Describe(Ending ending)
{
    constexpr std::array<std::string_view, 4> NAMES { "runs out of frames", "is killed",
        "is told to quit", "is killed while it quits" };
    return NAMES.at(static_cast<size_t>(ending));
}

bool EndProgram(pid_t child, Ending ending, int quitMicroseconds)
{
    if (ending != Ending::RUNS_OUT) {
        kill(child, ending == Ending::KILLED ? SIGKILL : SIGTERM);
    }
    if (ending == Ending::KILLED_WHILE_QUITTING) {
        // The pause and the quit each save: this lands in or between them, or after both.
        std::this_thread::sleep_for(std::chrono::microseconds(quitMicroseconds));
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

void RestartTest::ExpectRestartKeepsAllAndPlaysOn(
    const std::function<void(const SavedValues&)>& onOpen)
{
    const std::filesystem::path listed = m_data.Path() / "saved-values.tsv";
    RunOnce([&] {
        Launch();
        const SavedValues found = ReadSavedValues();
        std::string text;
        for (const auto& [key, value] : found) {
            text += fmt::format("{}\t{}\n", key, value);
        }
        ASSERT_TRUE(Files::Write(listed, text));
        OpenGame();
        if (onOpen && !HasFatalFailure()) {
            onOpen(found);
        }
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
}
