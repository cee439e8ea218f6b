#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>

namespace platform {

/// Holds answers until the start of a later frame. It counts in frames alone, so a run that asks
/// nothing of the outside world repeats exactly.
class Mailbox {
public:
    /// For the next frame; but never for the first, so that the first scene has started and is
    /// listening.
    void Post(Callback answer);
    /// Runs what is due, in the order of posting. An answer that throws is logged.
    void Deliver();

private:
    struct Letter {
        int64_t dueFrame;
        Callback answer;
    };

    std::deque<Letter> m_letters;
};

} // namespace platform
