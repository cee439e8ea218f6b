#pragma once

#include "platform/local/Mailbox.h"
#include "platform/phone/AppDelegate.h"

namespace platform {

/// Tells of the launch, of the window's focus and of the end as a phone would.
class LocalAppDelegate final : public AppDelegate {
public:
    explicit LocalAppDelegate(Mailbox& mailbox) : m_mailbox(mailbox) { }

    void Start() override;

    void Post(Broadcast broadcast, std::string text = {});
    void Update();
    /// There will be no later frame, so the last notices go out at once.
    void Terminate();

private:
    Mailbox& m_mailbox;
    bool m_isStarted = false;
    bool m_isActive = true;
};

} // namespace platform
