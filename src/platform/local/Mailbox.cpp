#include "platform/local/Mailbox.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace platform {

void Mailbox::Post(Callback answer)
{
    constexpr int64_t SECOND_FRAME = 2;
    if (answer) {
        // Posted in frame 0, an answer is due in frame 2; posted in frame 5, in frame 6.
        m_letters.push_back({ std::max(Time::FrameCount() + 1, SECOND_FRAME), std::move(answer) });
    }
}

void Mailbox::Deliver()
{
    while (!m_letters.empty() && m_letters.front().dueFrame <= Time::FrameCount()) {
        // The letter leaves the queue before it runs, so a callback may post again; its new letter
        // waits for a later frame.
        const Callback answer = std::move(m_letters.front().answer);
        m_letters.pop_front();
        Log::Guard("a platform callback", answer);
    }
}

} // namespace platform
