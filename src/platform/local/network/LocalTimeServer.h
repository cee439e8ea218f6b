#pragma once

#include "platform/local/Mailbox.h"
#include "platform/phone/Reachability.h"
#include "platform/services/Address.h"
#include "platform/services/TimeServer.h"

#include <future>
#include <vector>

namespace platform {

/// Asks a real time server over UDP or, when none is named, answers from the engine's own clock.
class LocalTimeServer final : public TimeServer {
public:
    static constexpr std::string_view PUBLIC_POOL = "pool.ntp.org";

    /// `server` is a host with an optional port, or empty.
    LocalTimeServer(Mailbox& mailbox, const Reachability& network, std::string_view server);

    void Exchange(std::string request, float timeoutSeconds, Done done) override;

    void Update();
    /// Whether an answer from outside the process is awaited.
    bool IsBusy() const { return !m_outside.empty(); }

private:
    struct Outside {
        std::future<DatagramAnswer> answer;
        Done done;
    };

    void Answer(DatagramAnswer answer, Done done);

    Mailbox& m_mailbox;
    const Reachability& m_network;
    std::optional<HostAndPort> m_server;
    std::vector<Outside> m_outside;
};

} // namespace platform
