#pragma once

#include "core/facade/Zuvadiri.h"

#include <cstdint>
#include <string>

namespace VXCore {

/// What the facade asks of the local notifications.
class IPushNotificationManager {
public:
    virtual ~IPushNotificationManager() = default;

    /// Schedules a notification `inMilliseconds` from now.
    virtual void SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
        const std::string& messageBody, const std::string& messageId,
        const std::string& customData) = 0;
};

/// The area of local notifications. The notifications manager fills it as it starts; with no
/// manager behind it nothing is scheduled.
class PushNotificationsAccess : public Tracked {
public:
    explicit PushNotificationsAccess(Ref<IPushNotificationManager> manager = {})
        : m_pushNotificationManager(manager)
    {
    }

    void CreateLocalPushNotification(int64_t inMilliseconds, const std::string& title,
        const std::string& messageBody, const std::string& messageId,
        const std::string& customData = {});

private:
    Ref<IPushNotificationManager> m_pushNotificationManager;
};

} // namespace VXCore
