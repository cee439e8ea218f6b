#pragma once

#include "platform/phone/Reachability.h"

namespace platform {

/// Reachability as a switch: the real network is never probed.
class LocalReachability final : public Reachability {
public:
    explicit LocalReachability(bool isReachable) : m_isReachable(isReachable) { }

    bool IsReachable() const override { return m_isReachable; }
    void SetReachable(bool isReachable) { m_isReachable = isReachable; }

private:
    bool m_isReachable;
};

} // namespace platform
