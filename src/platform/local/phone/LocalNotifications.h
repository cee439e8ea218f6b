#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Outbox.h"
#include "platform/phone/NotificationCentre.h"
#include "platform/phone/PreferenceStore.h"

namespace platform {

/// Notes notifications in the outbox. The permission is off until it is asked for, and is then
/// remembered.
class LocalNotifications final : public NotificationCentre {
public:
    LocalNotifications(Mailbox& mailbox, Outbox& outbox, PreferenceStore& preferences);

    bool HasPermission() const override;
    void RequestPermission(std::function<void(bool isAllowed)> done) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<Notification> GetOpeningNotification() const override
    {
        return openingNotification;
    }

    /// As from the phone's settings.
    void SetPermission(bool isAllowed);

    bool allowsWhenAsked = true;
    std::optional<Notification> openingNotification;

private:
    Mailbox& m_mailbox;
    Outbox& m_outbox;
    PreferenceStore& m_preferences;
    int m_lastId = 0;
};

} // namespace platform
