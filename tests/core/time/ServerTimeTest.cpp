/*
 * Tests the network time, the calendar helpers and the retry timer. For the network part the
 * fixture opens a UDP socket on the loopback address and answers the manager's requests itself,
 * with good, short or zeroed packets. Steps move the game on while the request is under way, so
 * each exchange waits for the request first, then answers it and waits for the manager to finish.
 */
#include "core/time/ExponentialRetry.h"
#include "core/time/NTPServerTimeManager.h"
#include "engine/base/Time.h"
#include "platform/local/FileDescriptor.h"
#include "support/PlatformTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

using namespace VXCore;
using namespace VXCore::TimeUtils;

namespace {

constexpr int64_t NEW_YEAR_2024 = 1'704'067'200'000;
/// Half a second into 2024.
const std::string GOOD_ANSWER = std::string(40, '\0') + std::string("\xE9\x3C\x7F\0\x80\0\0\0", 8);

/// The test plays the time server, on a real socket.
class ServerTime : public PlatformTest {
protected:
    ServerTime()
    {
        // No port is set, so the system picks a free one; getsockname then reads it back for the
        // settings, which must be in place before the manager starts.
        EXPECT_EQ(bind(m_socket.Get(), Address(), m_size), 0);
        getsockname(m_socket.Get(), Address(), &m_size);
        Reinstall({ .timeServer = fmt::format("127.0.0.1:{}", ntohs(m_address.sin_port)) });
        m_manager.Initialise();
    }

    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&m_address); }

    void AnswerNextRequest(const std::string& answer)
    {
        ASSERT_TRUE(StepUntil([] { return Local().IsBusy(); }));
        std::string request(64, 'x');
        // Stores the sender's address in m_address, over the socket's own, so that sendto below
        // reaches the manager. The buffer is larger than the expected 48 bytes, so a request that
        // is too long would be noticed.
        request.resize(
            recvfrom(m_socket.Get(), request.data(), request.size(), 0, Address(), &m_size));
        EXPECT_EQ(request, '\x23' + std::string(47, '\0'));
        sendto(m_socket.Get(), answer.data(), answer.size(), 0, Address(), m_size);
        ASSERT_TRUE(StepUntilAnswered([] { return !Local().IsBusy(); }));
        Step(10);
    }

    platform::FileDescriptor m_socket { socket(AF_INET, SOCK_DGRAM, 0) };
    sockaddr_in m_address { .sin_family = AF_INET, .sin_addr = { htonl(INADDR_LOOPBACK) } };
    socklen_t m_size = sizeof(m_address);
    NTPServerTimeManager m_manager;
};

TEST_F(ServerTime, RunsOnFromTheAnswerWhateverTheDeviceClockDoes)
{
    std::optional<int64_t> arrived;
    NTPServerTimeManager::OnNTPInitialised.Subscribe(
        &m_manager, [&] { arrived = GetEpochTimeMillsNTP(); });
    AnswerNextRequest(GOOD_ANSWER);
    // The time is already set when the event arrives, so a listener may read it at once.
    EXPECT_EQ(arrived, NEW_YEAR_2024 + 500);

    const int64_t before = GetEpochTimeMillsNTP().value();
    // Throws the device clock back to 1970. The 600 steps still add 10 seconds, 60 steps to the
    // second, so the network time does not follow that clock.
    Time::SetEpochMilliseconds(5);
    Step(600);
    EXPECT_NEAR(GetEpochTimeMillsNTP().value() - before, 10'000, 1);
    EXPECT_FALSE(Local().IsBusy());
}

TEST_F(ServerTime, TriesAgainAfterAShortAnswerOrAZeroTimestamp)
{
    // Leaves 47 bytes, one fewer than a full answer.
    AnswerNextRequest(GOOD_ANSWER.substr(1));
    EXPECT_TRUE(m_log.Saw("received time data is too short"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        AnswerNextRequest(std::string(48, '\0'));
        // The short answer was the first failure, so the limit is passed with the third zeroed
        // one, the fourth failure in a row.
        EXPECT_EQ(NTPServerTimeManager::HasExceededMaxRetries(), attempt == 3);
    }
    EXPECT_EQ(GetEpochTimeMillsNTP(), std::nullopt);

    // Requests go on after the limit is reported, and a good answer takes the report back.
    AnswerNextRequest(GOOD_ANSWER);
    EXPECT_TRUE(GetDateTimeNTP());
    EXPECT_FALSE(NTPServerTimeManager::HasExceededMaxRetries());
}

TEST_F(ServerTime, DoesNotTryAgainWhileOfflineOrAfterTheQuit)
{
    AnswerNextRequest("?");
    int attempts = 0;
    // Subscribed after the failed request, so that one is not counted and the number must stay at
    // 0.
    NTPServerTimeManager::OnRequestCompleted.Subscribe(&m_manager, [&] { ++attempts; });
    Local().Network().SetReachable(false);
    StepSeconds(7);
    Local().Network().SetReachable(true);
    m_manager.DoOnApplicationQuit();
    StepSeconds(7);
    EXPECT_EQ(attempts, 0);
}

using Dates = EngineTest;

TEST_F(Dates, AreConvertedAndSpelt)
{
    const int64_t tuesday = GetTimeMills(2024, 3, 5);
    EXPECT_EQ(GetDateStringFromEpochTime(tuesday), "5 March 2024");
    EXPECT_EQ(GetDateStringAsNumberFormatFromEpochTime(tuesday), "5.03.24");
    EXPECT_EQ(GetDateStringFromEpochTime(-1), "31 December 1969");
    // Dates beyond the calendar's range stop at its last day instead of overflowing. GetTimeMills
    // has a lower limit too, as a day in 1969 gives 0.
    EXPECT_EQ(GetDateStringFromEpochTime(INT64_MAX), "31 December 9999");
    EXPECT_EQ(GetTimeMills(1970, 1, 2), DAY);
    EXPECT_EQ(GetTimeMills(1969, 1, 1), 0);
    // Fractions of a millisecond are cut off, so 2.5 becomes 2.
    EXPECT_EQ(ConvertDateTimeToEpochTime(DateTime(std::chrono::microseconds(2500))), 2);

    Time::SetEpochMilliseconds(tuesday + HOUR);
    // Sunday is 0 and the argument is an offset from today. From Tuesday, 2, three days back is
    // Saturday, 6, and five days on is Sunday again.
    EXPECT_EQ(GetDayOfTheWeek(-3), 6);
    EXPECT_EQ(GetDayOfTheWeek(5), 0);
}

TEST(RetryTimer, WaitsLongerEachTimeUntilItIsReset)
{
    bool hasFired = false;
    ExponentialRetry retry([&] { hasFired = true; });
    const auto nextWait = [&] {
        int seconds = 0;
        // The exchange reads the flag and clears it for the next wait, and the limit of 99 ends
        // the loop if the timer never fires.
        for (retry.StartRetryTimer(); !std::exchange(hasFired, false) && seconds < 99; ++seconds) {
            retry.Update(1);
        }
        return seconds;
    };
    // The steps between the waits double, 10 and then 20; the next would give 75 and is held at
    // 60.
    for (const int expected : { 5, 15, 35, 60, 60 }) {
        EXPECT_EQ(nextWait(), expected);
    }
    retry.ResetPow();
    EXPECT_EQ(nextWait(), 5);
}

} // namespace
