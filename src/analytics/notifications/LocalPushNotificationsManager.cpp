/*
 * Passes notification requests and focus changes on to one provider, which Start makes. Until then
 * the provider is null, and both are dropped without a report.
 */
#include "analytics/notifications/LocalPushNotificationsManager.h"

#include "analytics/notifications/AndroidPushNotifications.h"
#include "core/facade/PushNotificationsAccess.h"

namespace VXPushNotifications {

LocalPushNotificationsManager::LocalPushNotificationsManager() = default;
LocalPushNotificationsManager::~LocalPushNotificationsManager() = default;

void LocalPushNotificationsManager::Start()
{
    // The provider is made before the manager is handed to the facade, because a request that came
    // through the facade without one would be lost.
    m_localNotificationsProvider = std::make_unique<AndroidPushNotifications>();
    VXCore::Zuvadiri::InitialisePushNotificationsZuvadiri(this);
    m_localNotificationsProvider->Initialise();
}

void LocalPushNotificationsManager::SendLocalPushNotification(int64_t inMilliseconds,
    const std::string& title, const std::string& messageBody, const std::string& messageId,
    const std::string& customData)
{
    if (m_localNotificationsProvider) {
        m_localNotificationsProvider->SendLocalPushNotification(
            inMilliseconds, title, messageBody, messageId, customData);
    }
}

void LocalPushNotificationsManager::OnApplicationFocus(bool hasFocus)
{
    if (m_localNotificationsProvider) {
        // The provider thinks in pauses, so the flag is turned round: a loss of focus is a pause.
        m_localNotificationsProvider->DoOnApplicationPause(!hasFocus);
    }
}

} // namespace VXPushNotifications
