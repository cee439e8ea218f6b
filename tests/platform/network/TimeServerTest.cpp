/*
 * Tests the datagram exchange used for network time, first with the platform answering from the
 * engine's clock, then against real UDP sockets on this machine. A test asks, then awaits an
 * answer that the callback stores; an answer without bytes means that the time ran out.
 */
#include "engine/base/Time.h"
#include "platform/local/FileDescriptor.h"
#include "support/PlatformTest.h"

#include <netinet/in.h>
#include <sys/socket.h>

using namespace platform;

namespace {

class NetworkTime : public PlatformTest {
protected:
    void Ask(float timeoutSeconds)
    {
        // Clears the last answer, or Await would return it at once for the new question.
        m_answer.reset();
        Local().NetworkTime().Exchange(
            "ping", timeoutSeconds, [this](const DatagramAnswer& answer) { m_answer = answer; });
    }

    DatagramAnswer Await()
    {
        EXPECT_TRUE(StepUntilAnswered([this] { return m_answer.has_value(); }));
        return m_answer.value();
    }

    std::optional<DatagramAnswer> m_answer;
};

TEST_F(NetworkTime, WithNoServerIsTheEnginesClock)
{
    // Adding the 2,208,988,800 seconds between 1900 and 1970 to 1,704,067,200 gives the value
    // expected below. The half second becomes 0x80000000 in the 32-bit fraction.
    Time::SetEpochMilliseconds(1'704'067'200'500);
    Ask(2);
    const std::string bytes = Await().bytes.value();
    ASSERT_EQ(bytes.size(), 48u);
    // 3,913,056,000 seconds since 1900, and a half.
    EXPECT_EQ(bytes.substr(40), std::string("\xE9\x3C\x7F\x00\x80\x00\x00\x00", 8));
}

TEST_F(NetworkTime, HearsOnlyTheServerThatItAskedAndGivesUpOnSilence)
{
    const FileDescriptor server(socket(AF_INET, SOCK_DGRAM, 0));
    const FileDescriptor stranger(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address { .sin_family = AF_INET, .sin_addr = { htonl(INADDR_LOOPBACK) } };
    auto* const anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port was left at zero, so the system picks a free one, and getsockname reads it back for
    // the settings.
    ASSERT_EQ(bind(server.Get(), anyAddress, size), 0);
    getsockname(server.Get(), anyAddress, &size);
    Reinstall({ .timeServer = fmt::format("127.0.0.1:{}", ntohs(address.sin_port)) });

    Ask(60);
    char request[16];
    // Blocks until "ping" arrives and overwrites the address with the sender's, where both replies
    // then go. The stranger's is sent first, so it would win if senders weren't compared.
    ASSERT_EQ(recvfrom(server.Get(), request, sizeof(request), 0, anyAddress, &size), 4);
    sendto(stranger.Get(), "lies", 4, 0, anyAddress, size);
    sendto(server.Get(), "pong", 4, 0, anyAddress, size);
    EXPECT_EQ(Await().bytes, "pong");

    Ask(0.05f);
    EXPECT_EQ(Await().bytes, std::nullopt);
}

} // namespace
