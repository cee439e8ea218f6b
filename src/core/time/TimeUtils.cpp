/*
 * Reads the present from the device's clock or from NTPServerTimeManager, and converts between
 * epoch milliseconds, UTC dates and text. The functions that split a moment into calendar parts go
 * through DayOf, which limits the moment to the supported years first. They work in UTC, so a
 * local date can differ from theirs.
 */
#include "core/time/TimeUtils.h"

#include "core/time/NTPServerTimeManager.h"
#include "engine/base/Maths.h"
#include "engine/base/Time.h"
#include "platform/phone/DeviceFacts.h"

#include <fmt/core.h>

namespace VXCore::TimeUtils {

namespace {

namespace chrono = std::chrono;

// The limits in milliseconds. Clamping to them comes before the change to microseconds, where both
// still fit 64 bits, so an extreme input cannot overflow.
constexpr int64_t START_OF_YEAR_1 = -62'135'596'800'000;
constexpr int64_t END_OF_YEAR_9999 = 253'402'300'799'999;
constexpr std::string_view MONTH_NAMES[] = { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

chrono::sys_days DayOf(int64_t epochTime)
{
    // Rounds down rather than toward zero: -1 ms belongs to 31 December 1969, where cutting would
    // give 1 January 1970.
    return chrono::floor<chrono::days>(GetDateTimeFromEpochTime(epochTime));
}

} // namespace

int64_t GetEpochTimeMills()
{
    return Time::EpochMilliseconds();
}

int64_t GetEpochTimeSeconds()
{
    return GetEpochTimeMills() / SECOND;
}

std::optional<int64_t> GetEpochTimeMillsNTP()
{
    const std::optional<DateTime> now = GetDateTimeNTP();
    if (!now) {
        return std::nullopt;
    }
    return chrono::duration_cast<chrono::milliseconds>(now->time_since_epoch()).count();
}

std::optional<DateTime> GetDateTimeNTP()
{
    if (!NTPServerTimeManager::IsTimeInitialized()) {
        return std::nullopt;
    }
    return NTPServerTimeManager::NTPDate();
}

int GetUTCOffsetHours()
{
    // An offset of 19,800 s, or 5:30, gives 5, and -12,600 s gives -3.
    return platform::Get().Device().GetUtcOffsetSeconds() / (HOUR / SECOND);
}

int GetDayOfTheWeek(int offset)
{
    const chrono::weekday today(DayOf(GetEpochTimeMills()));
    // Weekday arithmetic wraps in both directions: Saturday plus 1 gives 0, and Sunday minus 1
    // gives 6.
    return static_cast<int>((today + chrono::days(offset)).c_encoding());
}

int64_t GetTimeMills(int year, int month, int day)
{
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // 2 January 1970 gives 86,400,000. 30 February fails the check and gives 0, so a result of 0
    // does not by itself mean the epoch day.
    return date.ok() ? std::max<int64_t>(ConvertDateTimeToEpochTime(chrono::sys_days(date)), 0) : 0;
}

DateTime GetDateTimeFromEpochTime(int64_t eventTime)
{
    return DateTime(
        chrono::milliseconds(Maths::Clamp(eventTime, START_OF_YEAR_1, END_OF_YEAR_9999)));
}

int64_t ConvertDateTimeToEpochTime(DateTime date)
{
    // Goes to the nearest millisecond instead of cutting: 1,600 microseconds become 2 ms.
    return chrono::round<chrono::milliseconds>(date.time_since_epoch()).count();
}

std::string GetDateStringFromEpochTime(int64_t eventTime)
{
    const chrono::year_month_day date(DayOf(eventTime));
    return fmt::format("{} {} {:04}", static_cast<unsigned>(date.day()),
        MONTH_NAMES[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()));
}

std::string GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime)
{
    const chrono::year_month_day date(DayOf(eventTime));
    return fmt::format("{}.{:02}.{:02}", static_cast<unsigned>(date.day()),
        static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100);
}

double MillisecondsToSeconds(int64_t milliseconds)
{
    // The cast comes before the division, so that 1,500 gives 1.5 and not 1.
    return static_cast<double>(milliseconds) / SECOND;
}

} // namespace VXCore::TimeUtils
