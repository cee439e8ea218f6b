#pragma once

#include "platform/Platform.h"

namespace platform {

/// Whether the phone believes that it has a network.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsReachable() const = 0;
};

} // namespace platform
