/*
 * Wraps the social service: the constructor starts it, and its callback activates the app and
 * creates the events manager, so a failed start leaves no manager to report revenue.
 */
#include "analytics/social/FacebookManager.h"

#include "analytics/social/FacebookEventsManager.h"
#include "core/logging/Debugger.h"
#include "platform/services/SocialService.h"

namespace VXCore::Facebook {
namespace {

platform::SocialService& Service()
{
    return platform::Get().Social();
}

} // namespace

FacebookManager::FacebookManager()
{
    Service().Initialise(Bind(this, &FacebookManager::FBInitCallback));
}

// Defaulted here because the unique_ptr needs the complete FacebookEventsManager type to delete
// it.
FacebookManager::~FacebookManager() = default;

void FacebookManager::FBInitCallback()
{
    if (!Service().IsInitialised()) {
        return;
    }
    Debugger::Log("Facebook Initialized", SharedSystems::FACEBOOK_HELPER);
    Service().ActivateApp();
    m_eventsManager = std::make_unique<FacebookEventsManager>();
}

void FacebookManager::DoOnApplicationPause(bool paused)
{
    if (!paused && Service().IsInitialised()) {
        Service().ActivateApp();
    }
}

} // namespace VXCore::Facebook
