#pragma once

#include "platform/Platform.h"

#include <string>

namespace platform {

/// Hands an address to the browser, the mail program or the store. The game loses focus for it.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Takes only http, https, mailto and market addresses; any other is logged and answers false.
    virtual bool Open(const std::string& address) = 0;
};

} // namespace platform
