#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <map>
#include <string>

namespace VXPushNotifications {

/// Reminders that the phone shows while the game is away. A provider schedules the remote list of
/// messages at each loss of focus and cancels them at each return, so that one batch at most waits.
/// This base does nothing by itself.
class LocalPushNotificationsBase : public Tracked {
public:
    static constexpr int NOTIFICATIONS_PRIORITY = 500;

    /// One notification scheduled at the last loss of focus.
    struct SavedNotificationData {
        /// When it fires, in epoch milliseconds.
        int64_t Time = 0;
        std::string Title;
        std::string MessageId;
        std::string UniqueId;

        bool operator==(const SavedNotificationData&) const = default;
    };

    using NotificationsDictionary = std::map<std::string, SavedNotificationData>;

    ~LocalPushNotificationsBase() override = default;

    virtual void Initialise() { }
    virtual void DoOnApplicationPause(bool /*paused*/) { }
    /// Answers the notification's id, or -1 when it was refused.
    virtual int SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
        const std::string& messageBody, const std::string& messageId,
        const std::string& customData) = 0;
    virtual void CheckForPermissionChange() { }
    virtual void OnUserRespondedToNotification() { }
    virtual void CancelAllLocalNotifications() = 0;

    bool IsNotificationEnabled() const { return m_notificationEnabled; }

    /// As the batch is saved: an object by key, each with "Time" as an ISO 8601 text.
    static std::string Serialise(const NotificationsDictionary& notifications);
    /// Empty for text that is not such an object; an entry that cannot be read is left out.
    static NotificationsDictionary Deserialise(std::string_view json);
    /// As in "2026-12-28T23:10:00.000Z".
    static std::string FormatTime(int64_t epochMilliseconds);

protected:
    bool m_notificationEnabled = false;
    NotificationsDictionary m_notificationsDictionary;
};

} // namespace VXPushNotifications
