/*
 * Posts launch and focus notices through the mailbox while started, and sends the closing ones
 * directly from Terminate. Update compares the engine's focus with the last state seen, so only a
 * change is told.
 */
#include "platform/local/phone/LocalAppDelegate.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

#include <utility>

namespace platform {

void LocalAppDelegate::Start()
{
    if (!std::exchange(m_isStarted, true)) {
        Post(Broadcast::DID_FINISH_LAUNCHING);
    }
}

void LocalAppDelegate::Post(Broadcast broadcast, std::string text)
{
    if (m_isStarted) {
        m_mailbox.Post(
            [this, broadcast, text = std::move(text)] { Received.Send(broadcast, text); });
    }
}

void LocalAppDelegate::Update()
{
    const bool hasFocus = Engine::Get().HasFocus();
    // The state is kept even before Start, when Post drops the notice, so that change is not told
    // later.
    if (std::exchange(m_isActive, hasFocus) != hasFocus) {
        Post(hasFocus ? Broadcast::DID_BECOME_ACTIVE : Broadcast::WILL_RESIGN_ACTIVE);
    }
}

void LocalAppDelegate::Terminate()
{
    if (std::exchange(m_isStarted, false)) {
        Log::Guard("a platform callback", [this] {
            if (m_isActive) {
                Received.Send(Broadcast::WILL_RESIGN_ACTIVE, {});
            }
            Received.Send(Broadcast::WILL_TERMINATE, {});
        });
    }
}

} // namespace platform
