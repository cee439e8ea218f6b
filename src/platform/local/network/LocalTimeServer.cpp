/*
 * Sends a time request as a datagram and returns the answer through the mailbox. With a server
 * configured, each Exchange starts a detached thread that runs Ask, and Update polls its future;
 * without one, the answer is made on the spot from the engine's clock. The threads touch nothing
 * of this object, so it can be destroyed while they still run.
 */
#include "platform/local/network/LocalTimeServer.h"

#include "engine/base/Maths.h"
#include "engine/base/Time.h"
#include "platform/local/FileDescriptor.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr int NTP_PORT = 123;
// A longer datagram is cut to this length by recv.
constexpr size_t LONGEST_DATAGRAM = 1500;

/// The SNTP answer (RFC 4330) of a first-stratum server whose clock is the engine's.
std::string AnswerFromOwnClock()
{
    constexpr size_t SIZE = 48;
    constexpr size_t TRANSMIT_TIME_OFFSET = 40;
    // In binary 00 100 100: no leap second warning, version 4, mode 4 for a server.
    constexpr char VERSION_4_SERVER = 0x24;
    constexpr uint64_t SECONDS_FROM_1900_TO_1970 = 2'208'988'800;

    const auto now = static_cast<uint64_t>(Time::EpochMilliseconds());
    // The upper 32 bits are seconds since 1900 and the lower 32 a fraction of a second. At 1500
    // milliseconds after 1970 they are 2,208,988,801 and 500 * 2^32 / 1000 = 0x80000000, half a
    // second.
    const uint64_t stamp =
        (now / 1000 + SECONDS_FROM_1900_TO_1970) << 32 | (now % 1000 << 32) / 1000;
    // The braces make a string of two bytes, the second being stratum 1; resize fills the rest
    // with zeros.
    std::string answer { VERSION_4_SERVER, 1 };
    answer.resize(SIZE);
    for (size_t i = 0; i < sizeof(stamp); ++i) {
        // Most significant byte first, as the protocol wants: byte 40 gets the top eight bits and
        // byte 47 the lowest.
        answer[TRANSMIT_TIME_OFFSET + i] = static_cast<char>(stamp >> (56 - 8 * i));
    }
    return answer;
}

std::string LastError()
{
    // Reads errno, so it must be called before anything else that could change it.
    return std::generic_category().message(errno);
}

DatagramAnswer AskAddress(const addrinfo& address, const std::string& request, int milliseconds)
{
    const FileDescriptor udp(
        socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!udp.IsOpen()) {
        return { .error = LastError(), .couldOpenSocket = false };
    }
    // Once connected, the socket drops every datagram that comes from anywhere else.
    if (connect(udp.Get(), address.ai_addr, address.ai_addrlen) != 0
        || send(udp.Get(), request.data(), request.size(), 0) < 0) {
        return { .error = LastError() };
    }
    // Silence until the timeout gives an answer with neither bytes nor an error. The timeout must
    // not be negative, for which poll would wait forever; Exchange raises it to at least 0.
    if (pollfd wait { .fd = udp.Get(), .events = POLLIN }; poll(&wait, 1, milliseconds) <= 0) {
        return {};
    }
    std::string bytes(LONGEST_DATAGRAM, '\0');
    // An earlier failure, such as a refused port, can surface here. The socket does not block, so
    // a false alarm from poll gives an error and no hang.
    const ssize_t size = recv(udp.Get(), bytes.data(), bytes.size(), 0);
    if (size < 0) {
        return { .error = LastError() };
    }
    bytes.resize(size);
    return { .bytes = std::move(bytes) };
}

/// Blocks.
DatagramAnswer Ask(const HostAndPort& server, const std::string& request, int milliseconds)
{
    // The port is given as a number, and naming the socket type keeps each address from being
    // listed once per type.
    const addrinfo hints { .ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM };
    addrinfo* found = nullptr;
    const std::string port = std::to_string(server.port);
    if (const int error = getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found)) {
        return { .error = gai_strerror(error) };
    }
    DatagramAnswer answer;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        answer = AskAddress(*address, request, milliseconds);
        // Only an error leads on to the next address, for instance one that has no route. Silence
        // ends the search, and if all fail the last error is returned.
        if (answer.error.empty()) {
            break;
        }
    }
    freeaddrinfo(found);
    return answer;
}

} // namespace

LocalTimeServer::LocalTimeServer(
    Mailbox& mailbox, const Reachability& network, std::string_view server)
    : m_mailbox(mailbox)
    , m_network(network)
    , m_server(ParseHostAndPort(server, NTP_PORT))
{
}

void LocalTimeServer::Exchange(std::string request, float timeoutSeconds, Done done)
{
    if (!m_network.IsReachable()) {
        Answer({ .error = "The network is unreachable" }, std::move(done));
    } else if (!m_server) {
        Answer({ .bytes = AnswerFromOwnClock() }, std::move(done));
    } else {
        std::packaged_task task(Ask);
        // The future must be taken before the task moves into the thread. One from a
        // packaged_task, unlike one from std::async, does not wait when destroyed.
        m_outside.push_back({ task.get_future(), std::move(done) });
        // A name look-up cannot be interrupted, so the thread owns all it needs and is never
        // joined.
        const int milliseconds = std::max(0, Maths::RoundToInt(timeoutSeconds * 1000));
        std::thread(std::move(task), *m_server, std::move(request), milliseconds).detach();
    }
}

void LocalTimeServer::Update()
{
    for (Outside& outside : std::exchange(m_outside, {})) {
        // A wait of zero only asks whether the answer is there, so a frame is never held up.
        if (outside.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Answer(outside.answer.get(), std::move(outside.done));
        } else {
            m_outside.push_back(std::move(outside));
        }
    }
}

void LocalTimeServer::Answer(DatagramAnswer answer, Done done)
{
    m_mailbox.Post(
        [answer = std::move(answer), done = std::move(done)] { CallIfSet(done, answer); });
}

} // namespace platform
