/*
 * Writes down, while the game runs, each change to the saved values that matter to the player, and
 * afterwards checks a save against that log. Record compares the present values with those of its
 * previous call and appends the differences with the time; in quiet times it appends the time
 * alone, so the log shows how long the game lived. CheckLastSecondIsKept reads the file back and
 * accepts for each key the value held one second before the end or one that came later. Both sides
 * use the same key names, a bucket and a key joined by a slash.
 */
#include "playthrough/HoldingsLog.h"

#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/save/SaveDataManager.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The keys, declared and with any sub-key, that hold what the player owns or is owed.
constexpr std::string_view HOLDING_KEYS[] {
    "BUCKET_GAME_CORE/simple_bank_money_core",
    "BUCKET_GAME_CORE/progress_manager_level_index",
    "BUCKET_GAME_CORE/progress_manager_stage_index",
    "BUCKET_GAMEPLAY/station_purchased",
    "BUCKET_GAMEPLAY/num_stations_purchased",
    "BUCKET_GAMEPLAY/unlocked_areas",
    "BUCKET_GAMEPLAY/tip_jar_money",
    "BUCKET_GAMEPLAY/level_reward_owed",
    "BUCKET_GAMEPLAY/selling_price_Key",
    "BUCKET_GAMEPLAY/vip_customer",
    "BUCKET_GAMEPLAYSUBMODULE/upgrade_manager_upgrade",
    "BUCKET_GAMEPLAYSUBMODULE/vxgameplay_object_customisation_unlocked_items",
    "BUCKET_GAMEPLAYSUBMODULE/vxgameplay_object_customisation_equipped_items",
};

/// How often the clock is written when nothing changes, in seconds of the game's clock.
constexpr double CLOCK_PERIOD = 0.1;
/// What a kill may cost, in seconds of the game's clock.
constexpr double LOSS_ALLOWED = 1;

/// Keys of holdings that the game has, as the start after a kill would read them.
std::map<std::string, std::string> HeldNow()
{
    std::map<std::string, std::string> held;
    const auto& core = VXCore::Zuvadiri::Core();
    const Ref<VXCore::SaveDataManager> saves = core ? core->Saves() : nullptr;
    // Before the core and its save manager exist, nothing is held.
    if (!saves) {
        return held;
    }
    for (const auto& bucket : saves->GetBuckets()) {
        for (const auto& [key, value] : bucket->GetData()) {
            std::string name = fmt::format("{}/{}", bucket->GetBucketKey(), key);
            if (HoldingsLog::IsHolding(name)) {
                // A value that cannot be encoded is entered as an empty text, which the check
                // reads as nothing held.
                held.emplace(
                    std::move(name), VXCore::JsonSerializer::JsonEncode(value).value_or(""));
            }
        }
    }
    return held;
}

} // namespace

bool HoldingsLog::IsHolding(std::string_view key)
{
    // Comparing the beginnings lets sub-keys through: the declared name of the bought stations
    // also covers that name with a station's id behind it.
    return std::ranges::any_of(
        HOLDING_KEYS, [key](std::string_view holding) { return key.starts_with(holding); });
}

HoldingsLog::HoldingsLog(const std::filesystem::path& file)
    : m_file(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644))
{
    // Throwing here means that the destructor does not run, so no invalid descriptor is closed.
    if (m_file < 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

HoldingsLog::~HoldingsLog()
{
    close(m_file);
}

void HoldingsLog::Record()
{
    const double now = Time::PreciseReal();
    const std::string clock = fmt::format("{:.4f}", now);
    // Changed lines are gathered and go out in one write. A line has the time, the key and the
    // value, with tabs between them.
    std::string lines;
    std::map<std::string, std::string> held = HeldNow();
    for (const auto& [key, value] : held) {
        const auto was = m_held.find(key);
        // On the first call nothing has been noted before, so all that is held is written.
        if (was == m_held.end() || was->second != value) {
            lines += fmt::format("{}\t{}\t{}\n", clock, key, value);
        }
    }
    for (const auto& [key, value] : m_held) {
        if (!held.contains(key)) {
            // A key that has gone gets an empty third field, which sets it apart from a line with
            // the time alone.
            lines += fmt::format("{}\t{}\t\n", clock, key);
        }
    }
    m_held = std::move(held);
    // With nothing changed, the time is written at most once per period, which keeps the log small
    // and still dates the end of the run to about a tenth of a second.
    if (lines.empty() && now - m_lastClock < CLOCK_PERIOD) {
        return;
    }
    if (lines.empty()) {
        lines = clock + "\n";
    }
    m_lastClock = now;
    // The text goes straight to the system with no buffer in this process, so lines already
    // written outlive a kill. A write that stops partway counts as a failure too.
    if (write(m_file, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) {
        throw std::runtime_error("cannot write the holdings");
    }
}

std::vector<std::string> HoldingsLog::CheckLastSecondIsKept(
    const std::filesystem::path& file, const SavedValues& saved)
{
    struct Change {
        double time;
        std::string value;
    };
    // Each key's values in order, the first being none; a key gone holds none again.
    std::map<std::string, std::vector<Change>> history;
    double end = 0;
    // A missing file reads as empty. In a text with no line end at all, rfind gives npos, and
    // adding 1 wraps round to 0, so the cut line is dropped whole.
    std::string text = Files::Read(file).value_or("");
    // A line that a kill cut short is not counted.
    text.resize(text.rfind('\n') + 1);
    for (const std::string_view line : Strings::Split(text, '\n')) {
        const std::vector<std::string_view> fields = Strings::Split(line, '\t');
        const std::optional<double> time = Strings::ParseDouble(fields.front());
        // This also passes over the empty piece that can follow the last line end.
        if (!time) {
            continue;
        }
        // Lines with the time alone count here as well, so the end is that of the run and not of
        // the last change.
        end = std::max(end, *time);
        if (fields.size() == 3) {
            history[std::string(fields[1])].push_back({ *time, std::string(fields[2]) });
        }
    }
    for (const auto& [key, value] : saved) {
        if (IsHolding(key)) {
            // A holding in the save that the log never mentions gets an empty history, so any
            // value saved for it is reported.
            history.try_emplace(key);
        }
    }

    std::vector<std::string> faults;
    // With the end at 10.0 this is 9.0. If a key became 5 at 8.5, 7 at 9.4 and 9 at 9.8, the save
    // may hold 5, 7 or 9, but not the 3 from before. In a run shorter than a second, holding
    // nothing is accepted too.
    const double from = end - LOSS_ALLOWED;
    for (const auto& [key, changes] : history) {
        // The value at the start of the last second, and every value after it.
        std::vector<std::string> kept { "" };
        for (const Change& change : changes) {
            if (change.time <= from) {
                // Replaces all that was gathered so far, so just the latest value up to that
                // moment remains. This relies on the lines being in order of time.
                kept.assign({ change.value });
            } else {
                kept.push_back(change.value);
            }
        }
        const auto found = saved.find(key);
        // A key that the save lacks is compared as an empty text, the same as a key that was
        // removed or not yet set.
        const std::string restored = found == saved.end() ? "" : found->second;
        if (std::ranges::find(kept, restored) == kept.end()) {
            const auto shown = [](const std::string& value) {
                return value.empty() ? std::string("nothing") : value;
            };
            std::string held;
            // Lists all the values that would have been accepted, so the message shows how far off
            // the save is.
            for (const std::string& value : kept) {
                held += (held.empty() ? "" : ", ") + shown(value);
            }
            faults.push_back(fmt::format("the save holds {} under {}, and in the last second "
                                         "before the end at {:.1f} s the game held {}",
                shown(restored), key, end, held));
        }
    }
    return faults;
}
