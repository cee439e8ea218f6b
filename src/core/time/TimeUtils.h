#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace VXCore {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

/// "Now" by the device's clock or the time server's, and conversions between dates and epoch
/// times, which count milliseconds from 1970-01-01 00:00:00 UTC.
namespace TimeUtils {

constexpr int SECOND = 1000;
constexpr int MINUTE = 60 * SECOND;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int64_t MS_IN_DAYS = DAY;

int64_t GetEpochTimeMills();
int64_t GetEpochTimeSeconds();
/// None until the time server has answered.
std::optional<int64_t> GetEpochTimeMillsNTP();
std::optional<DateTime> GetDateTimeNTP();
/// Cut toward zero.
int GetUTCOffsetHours();
/// Today in UTC plus `offset` days; Sunday is 0.
int GetDayOfTheWeek(int offset);

/// The start of that day; 0 for one before the epoch, or for one that does not exist.
int64_t GetTimeMills(int year, int month, int day);
/// Limited to the years 1 to 9999.
DateTime GetDateTimeFromEpochTime(int64_t eventTime);
int64_t ConvertDateTimeToEpochTime(DateTime date);
/// "5 March 2024".
std::string GetDateStringFromEpochTime(int64_t eventTime);
/// "5.03.24".
std::string GetDateStringAsNumberFormatFromEpochTime(int64_t eventTime);
double MillisecondsToSeconds(int64_t milliseconds);

} // namespace TimeUtils

} // namespace VXCore
