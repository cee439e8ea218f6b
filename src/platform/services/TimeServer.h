#pragma once

#include "platform/Platform.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DatagramAnswer {
    /// None when nothing came in time, or after a failure.
    std::optional<std::string> bytes;
    /// Empty unless a socket or the name look-up failed.
    std::string error;
    bool couldOpenSocket = true;
};

/// The way to the network-time server, whichever this run uses. The look-up and the waiting happen
/// off the main thread and never hold up the quit.
class TimeServer {
public:
    using Done = std::function<void(const DatagramAnswer& answer)>;

    virtual ~TimeServer() = default;

    /// Sends one datagram and waits for one from the same address and port.
    virtual void Exchange(std::string request, float timeoutSeconds, Done done) = 0;
};

} // namespace platform
