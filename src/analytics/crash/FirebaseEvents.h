#pragma once

#include "engine/base/Event.h"

namespace VXFirebase {

class FirebaseManager;

/// What the start of the remote service tells the rest of the game.
struct FirebaseEvents {
    /// Sent once, with whether the service started.
    static inline Event<bool> OnFirebaseInitialisedEvent;

    /// Whether the service has started and its manager still lives, for those that come after the
    /// event.
    static bool IsInitialized() { return s_isInitialized; }

private:
    friend class FirebaseManager;
    static inline bool s_isInitialized = false;
};

} // namespace VXFirebase
