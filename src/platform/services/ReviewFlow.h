#pragma once

#include "platform/Platform.h"

#include <functional>

namespace platform {

enum class ReviewError { NONE, REQUEST_FAILED, LAUNCH_FAILED };

/// The store's own way of asking for a rating: first requested, then launched.
class ReviewFlow {
public:
    using Done = std::function<void(ReviewError error)>;

    virtual ~ReviewFlow() = default;

    virtual void Request(Done done) = 0;
    virtual void Launch(Done done) = 0;
};

} // namespace platform
