#pragma once

#include "platform/local/Outbox.h"
#include "platform/phone/AddressOpener.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

/// Notes each address in the outbox and, when a person is playing, gives it to the desktop. A phone
/// always leaves the game for it, and screens wait for that; so when nothing has taken the focus
/// after a moment, the game loses and regains it here.
class LocalOpener final : public AddressOpener {
public:
    LocalOpener(Outbox& outbox, bool reachesDesktop)
        : m_outbox(outbox)
        , m_reachesDesktop(reachesDesktop)
    {
    }

    bool Open(const std::string& address) override;
    void Update();

private:
    void Launch(std::string address);

    struct Child {
        pid_t id = 0;
        std::string address;
    };

    Outbox& m_outbox;
    bool m_reachesDesktop;
    std::vector<Child> m_children;
    /// In real time.
    std::optional<double> m_focusDeadline;
    bool m_hasTakenFocus = false;
};

} // namespace platform
