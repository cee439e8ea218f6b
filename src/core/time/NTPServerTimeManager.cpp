/*
 * Sends a request, reads the time from the answer and stores it with the uptime of its arrival. A
 * failed answer starts a routine that waits for the network and asks again, so request, answer and
 * retry form a loop that ends with the first usable time or with Dispose. The time and the attempt
 * count are static and shared between instances, while the waiting flag and the retry routine
 * belong to one instance.
 */
#include "core/time/NTPServerTimeManager.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/logging/Debugger.h"
#include "platform/phone/Reachability.h"
#include "platform/services/TimeServer.h"

#include <fmt/core.h>

namespace VXCore {

namespace {

constexpr size_t NTP_BUFFER_SIZE = 48;
/// No leap warning, version 4, client mode.
constexpr char NTP_HEADER = 0x23;
constexpr float NTP_TIMEOUT = 2;
constexpr float RELOAD_WAIT_TIME_NO_CONNECTION = 3;
constexpr size_t TRANSMIT_TIMESTAMP_OFFSET = 40;
constexpr std::chrono::sys_days NTP_EPOCH = std::chrono::year(1900) / 1 / 1;

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::CORE);
}

std::chrono::microseconds ToDuration(double seconds)
{
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

// Needs four bytes from `offset` on. The bytes 00 00 01 02 give 258; the cast to an unsigned byte
// keeps values above 0x7F from being sign-extended over the higher bits.
uint32_t ReadBigEndian(std::string_view bytes, size_t offset)
{
    uint32_t number = 0;
    for (const char byte : bytes.substr(offset, sizeof(number))) {
        number = number << 8 | static_cast<uint8_t>(byte);
    }
    return number;
}

/// None for a zero timestamp, which is how a server says that it does not know the time.
std::optional<DateTime> ReadTransmitTime(std::string_view answer)
{
    const uint32_t seconds = ReadBigEndian(answer, TRANSMIT_TIMESTAMP_OFFSET);
    const uint32_t fraction = ReadBigEndian(answer, TRANSMIT_TIMESTAMP_OFFSET + sizeof(seconds));
    if (seconds == 0 && fraction == 0) {
        return std::nullopt;
    }
    // The seconds count from 1900 and the fraction is a share of one second: 2,208,988,800 seconds
    // is the start of 1970, and a fraction of 0x80000000 adds about half a second.
    return NTP_EPOCH + std::chrono::seconds(seconds) + ToDuration(fraction / double { UINT32_MAX });
}

} // namespace

DateTime NTPServerTimeManager::NTPDate()
{
    // A time stored at uptime 100 s and asked for at 160 s comes back 60 s later than it was
    // stored.
    return s_ntpDate.value() + ToDuration(Time::PreciseReal() - s_updateTime);
}

void NTPServerTimeManager::RefreshNetworkTimeAsync()
{
    // The exchange tests and sets the flag in one step, so one request is under way at a time.
    // Once the time is known the flag is not touched.
    if (IsTimeInitialized() || std::exchange(m_isWaitingForAnswer, true)) {
        return;
    }
    std::string request(NTP_BUFFER_SIZE, '\0');
    request[0] = NTP_HEADER;
    platform::Get().NetworkTime().Exchange(
        std::move(request), NTP_TIMEOUT, Bind(this, &NTPServerTimeManager::OnAnswer));
}

void NTPServerTimeManager::OnAnswer(const platform::DatagramAnswer& answer)
{
    // Dispose clears the flag, so an answer that arrives afterwards is dropped and starts no new
    // retry.
    if (!std::exchange(m_isWaitingForAnswer, false)) {
        return;
    }
    if (!answer.couldOpenSocket) {
        Report("NTP - Cannot open UDP port: " + answer.error);
    } else if (!answer.error.empty()) {
        Report("NTP - Cannot get time via NTP: " + answer.error);
    }

    // The length is checked before reading because the transmit time takes up bytes 40 to 47, the
    // last of the 48.
    const bool isTooShort = answer.bytes && answer.bytes->size() < NTP_BUFFER_SIZE;
    const auto time = answer.bytes && !isTooShort ? ReadTransmitTime(*answer.bytes) : std::nullopt;
    if (time) {
        s_attempt = 0;
        SetTime(*time);
        OnRequestCompleted.Send();
        return;
    }

    if (isTooShort) {
        // A short answer restarts the count, so HasExceededMaxRetries needs three other failures
        // with no short answer between them. Retrying goes on past that limit; only the attempt
        // message stops.
        s_attempt = 0;
        Report("NTP - Error setting NTP. received time data is too short");
    } else if (++s_attempt < MAX_NTP_RETRIES) {
        Report(fmt::format("NTP - Error setting NTP Server Time. Attempt {}", s_attempt));
    }
    m_retry = CoroutineHelper::Run(RetryOnceReachable());
}

Routine NTPServerTimeManager::RetryOnceReachable()
{
    // The wait comes before the check, so even with a working network there are at least three
    // seconds between a failure and the next request.
    do {
        co_await Seconds(RELOAD_WAIT_TIME_NO_CONNECTION);
    } while (!platform::Get().Network().IsReachable());
    RefreshNetworkTimeAsync();
    OnRequestCompleted.Send();
}

void NTPServerTimeManager::SetTime(DateTime time)
{
    // Both values are stored before the event is sent, so that its listeners can already call
    // NTPDate.
    s_updateTime = Time::PreciseReal();
    s_ntpDate = time;
    OnNTPInitialised.Send();

    const std::chrono::hh_mm_ss clock(time - std::chrono::floor<std::chrono::days>(time));
    Report(fmt::format("NTP - Server Time Set: {} {:02}:{:02}:{:02}",
        TimeUtils::GetDateStringFromEpochTime(TimeUtils::ConvertDateTimeToEpochTime(time)),
        clock.hours().count(), clock.minutes().count(), clock.seconds().count()));
}

void NTPServerTimeManager::Dispose()
{
    m_isWaitingForAnswer = false;
    m_retry.Stop();
}

} // namespace VXCore
