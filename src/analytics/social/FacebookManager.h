#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace VXCore::Facebook {

class FacebookEventsManager;

/// Starts the social network's app events, tells it each time the app comes to the front, and once
/// it has started lets the events manager report ad revenue.
class FacebookManager : public Tracked {
public:
    FacebookManager();
    ~FacebookManager() override;

    void DoOnApplicationPause(bool paused);

private:
    void FBInitCallback();

    std::unique_ptr<FacebookEventsManager> m_eventsManager;
};

} // namespace VXCore::Facebook
