#include "core/facade/PushNotificationsAccess.h"

namespace VXCore {

void Zuvadiri::InitialisePushNotificationsZuvadiri(
    Ref<IPushNotificationManager> pushNotificationManager)
{
    Fill(Instance().m_pushNotificationsAccess, pushNotificationManager);
}

void PushNotificationsAccess::CreateLocalPushNotification(int64_t inMilliseconds,
    const std::string& title, const std::string& messageBody, const std::string& messageId,
    const std::string& customData)
{
    if (m_pushNotificationManager) {
        m_pushNotificationManager->SendLocalPushNotification(
            inMilliseconds, title, messageBody, messageId, customData);
    }
}

} // namespace VXCore
