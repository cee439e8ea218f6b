#pragma once

#include "analytics/notifications/LocalPushNotificationsBase.h"
#include "core/behaviour/BaseBehaviour.h"
#include "core/facade/PushNotificationsAccess.h"

#include <memory>

namespace VXPushNotifications {

/// Puts the phone's notifications to work for as long as its scene lasts: it makes the provider
/// when it starts and tells it of every loss and return of focus.
class LocalPushNotificationsManager : public BaseBehaviour,
                                      public VXCore::IPushNotificationManager {
public:
    LocalPushNotificationsManager();
    ~LocalPushNotificationsManager() override;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
        const std::string& messageBody, const std::string& messageId,
        const std::string& customData) override;

    Ref<LocalPushNotificationsBase> NotificationsProvider() const
    {
        return m_localNotificationsProvider.get();
    }

private:
    std::unique_ptr<LocalPushNotificationsBase> m_localNotificationsProvider;

    COMPONENT(LocalPushNotificationsManager, BaseBehaviour);
};

} // namespace VXPushNotifications
