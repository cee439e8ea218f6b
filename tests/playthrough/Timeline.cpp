/*
 * Records events with game time and cash, printing each at once, and saves a picture for each
 * sight when there is a folder. AddSight queues a file name and tries to save it; while the screen
 * is covered the queue waits for a later TakeShots. One capture then serves every waiting file.
 */
#include "playthrough/Timeline.h"

#include "core/facade/GameCoreAccess.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Graphics.h"
#include "framework/bank/BaseBank.h"

#include <fmt/core.h>

#include <utility>

namespace {

int64_t Cash()
{
    const auto& core = VXCore::Zuvadiri::GameCore();
    return core ? core->Bank().BaseBank()->FetchCurrentMoney() : 0;
}

/// A file name made of the words of `what`.
std::string Slug(std::string_view what)
{
    // Each run of other characters becomes one hyphen, with none at the ends: "Level 2: won!"
    // gives "level-2-won".
    std::string slug;
    for (const char c : what) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-') {
        slug.pop_back();
    }
    return slug.substr(0, 48);
}

} // namespace

std::string Timeline::FormatTime(float seconds)
{
    // Tenths are cut, not rounded: 725.375 seconds is 7253 tenths, shown as "12:05.3".
    const int tenths = static_cast<int>(seconds * 10);
    return fmt::format("{}:{:02}.{}", tenths / 600, tenths / 10 % 60, tenths % 10);
}

void Timeline::Add(std::string what)
{
    Entry& entry = m_entries.emplace_back(Time::Now(), std::move(what), Cash());
    fmt::print(m_out, "{:>9}  {:<60} {:>9}\n", FormatTime(entry.seconds), entry.what, entry.cash);
    std::fflush(m_out);
}

void Timeline::AddSight(std::string what)
{
    if (!m_shots.empty()) {
        m_shotsDue.push_back(m_shots / fmt::format("{:03}-{}.png", ++m_sights, Slug(what)));
        TakeShots();
    }
    Add(std::move(what));
}

void Timeline::TakeShots()
{
    if (!m_shotsDue.empty() && !(m_isCovered && m_isCovered())) {
        TakeShotsNow();
    }
}

void Timeline::TakeShotsNow()
{
    if (m_shotsDue.empty()) {
        return;
    }
    const Picture picture = Graphics::Capture();
    // The queue is emptied before writing, so a failed file is not tried again.
    for (const std::filesystem::path& file : std::exchange(m_shotsDue, {})) {
        if (!picture.SavePng(file)) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}
