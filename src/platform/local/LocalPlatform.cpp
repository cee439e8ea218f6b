/*
 * Ties the local platform to the engine: a system owns it and updates it in each frame's
 * `PLATFORM` phase.
 */
#include "platform/local/LocalPlatform.h"

#include "engine/scene/Engine.h"

namespace platform {
namespace {

class PlatformSystem : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override
    {
        if (phase == FramePhase::PLATFORM && platform) {
            platform->Update();
        }
    }

    std::optional<LocalPlatform> platform;
};

} // namespace

LocalPlatform& LocalPlatform::Install(LocalOptions options)
{
    // `emplace` destroys an earlier platform before it builds the new one, as the assertion in
    // `Platform`'s constructor requires.
    return Engine::System<PlatformSystem>().platform.emplace(std::move(options));
}

LocalPlatform::LocalPlatform(LocalOptions options) : m_options(std::move(options)) { }

void LocalPlatform::Update()
{
    // Answers go out first, so the updates below already see what the callbacks changed.
    m_mailbox.Deliver();
    m_http.Update();
    m_timeServer.Update();
    m_delegate.Update();
    m_opener.Update();
    m_ads.Update();
}

} // namespace platform
