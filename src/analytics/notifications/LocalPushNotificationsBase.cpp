/*
 * Turns the batch of scheduled reminders into JSON text and back. Serialise and Deserialise mirror
 * each other: the map's key becomes the member's name, and the time goes through FormatTime one
 * way and ParseTime the other. Times are UTC milliseconds since 1970 in memory and ISO 8601 text
 * in the JSON, and no state is kept between calls.
 */
#include "analytics/notifications/LocalPushNotificationsBase.h"

#include "engine/base/Json.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>

namespace VXPushNotifications {

using namespace std::chrono;

namespace {

// Six fields are enough, since the milliseconds may be missing. Fewer, or a day that the calendar
// lacks, such as 2026-02-30, give no time. FormatTime pads to three digits, so its ".045" is read
// back here as 45 and no millisecond is lost on the way.
std::optional<int64_t> ParseTime(const std::string& text)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    const int read = std::sscanf(text.c_str(), "%d-%u-%uT%d:%d:%d.%dZ", &year, &month, &day, &hour,
        &minute, &second, &millisecond);
    const year_month_day date { std::chrono::year(year), std::chrono::month(month),
        std::chrono::day(day) };
    if (read < 6 || !date.ok()) {
        return std::nullopt;
    }
    const auto time = sys_days(date) + hours(hour) + minutes(minute) + seconds(second)
        + milliseconds(read == 7 ? millisecond : 0);
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

} // namespace

std::string LocalPushNotificationsBase::FormatTime(int64_t epochMilliseconds)
{
    const sys_time<milliseconds> time { milliseconds(epochMilliseconds) };
    // Rounds down, not towards zero, so that the clock part stays positive before 1970 too: -1
    // gives 1969-12-31T23:59:59.999Z.
    const sys_days day = floor<days>(time);
    const year_month_day date { day };
    const hh_mm_ss clock { time - day };
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()),
        unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
        clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::string LocalPushNotificationsBase::Serialise(const NotificationsDictionary& notifications)
{
    Json json = Json::Object();
    for (const auto& [key, data] : notifications) {
        json.Set(key,
            Json::Object({ { "Time", FormatTime(data.Time) }, { "Title", data.Title },
                { "MessageId", data.MessageId }, { "UniqueId", data.UniqueId } }));
    }
    return json.Dump();
}

LocalPushNotificationsBase::NotificationsDictionary LocalPushNotificationsBase::Deserialise(
    std::string_view json)
{
    NotificationsDictionary notifications;
    Json parsed;
    try {
        parsed = Json::Parse(json);
    } catch (const JsonError&) {
        // Damaged text counts as no batch at all; the parser's error goes no further than here.
        return notifications;
    }
    for (const Json::Member& member : parsed.Members()) {
        const std::optional<int64_t> time = ParseTime(member.value["Time"].AsText());
        if (member.value.IsObject() && time) {
            notifications[member.name] = { .Time = *time,
                .Title = member.value["Title"].AsText(),
                .MessageId = member.value["MessageId"].AsText(),
                .UniqueId = member.value["UniqueId"].AsText() };
        }
    }
    return notifications;
}

} // namespace VXPushNotifications
