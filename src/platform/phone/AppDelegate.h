#pragma once

#include "engine/base/Event.h"
#include "platform/Platform.h"

#include <string>

namespace platform {

enum class Broadcast {
    REGISTERED_FOR_REMOTE_NOTIFICATIONS, ///< With the token.
    FAILED_TO_REGISTER_FOR_REMOTE_NOTIFICATIONS,
    RECEIVED_REMOTE_NOTIFICATION, ///< With the payload.
    RECEIVED_LOCAL_NOTIFICATION,
    OPEN_URL, ///< With the address.
    MEMORY_WARNING,
    SIGNIFICANT_TIME_CHANGE,
    WILL_CHANGE_STATUS_BAR_FRAME,
    WILL_CHANGE_STATUS_BAR_ORIENTATION,
    DID_FINISH_LAUNCHING,
    DID_BECOME_ACTIVE,
    WILL_RESIGN_ACTIVE,
    WILL_TERMINATE,
};

/// The phone's notices about the life of the app.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    /// Nothing is sent before this.
    virtual void Start() = 0;

    /// The text is empty for a broadcast that carries none.
    Event<Broadcast, const std::string&> Received;
};

} // namespace platform
