#pragma once

#include "analytics/notifications/LocalPushNotificationsBase.h"
#include "platform/phone/NotificationCentre.h"

namespace VXPushNotifications {

/// Notifications through the phone's own centre, on one channel. The permission is asked for once
/// in the life of the install, in its turn in the events queue; while it is refused nothing is
/// scheduled or cancelled. Every step is reported to analytics. Main thread only.
class AndroidPushNotifications : public LocalPushNotificationsBase {
public:
    static constexpr std::string_view CHANNEL_ID = "Brassholt_Default";
    // The app's notification icons, which a phone's package makes from Sprites/Brand/GameIconSmall
    // and GameIconLarge.
    static constexpr std::string_view GAME_ICON_SMALL = "game_icon_small";
    static constexpr std::string_view GAME_ICON_LARGE = "game_icon_large";

    AndroidPushNotifications();

    void Initialise() override;
    void DoOnApplicationPause(bool paused) override;
    int SendLocalPushNotification(int64_t inMilliseconds, const std::string& title,
        const std::string& messageBody, const std::string& messageId,
        const std::string& customData) override;
    void CheckForPermissionChange() override;
    void OnUserRespondedToNotification() override;
    void CancelAllLocalNotifications() override;

    /// The message id and the unique id that a notification's intent text carries; both empty
    /// when it carries none.
    static std::pair<std::string, std::string> ReadIntent(std::string_view intent);

private:
    void RequestUserPermission();
    void OnPermissionAnswered(bool isAllowed);
    void RegisterForAndroidNotifications();
    void VerifyScheduledNotifications() const;
    static std::string MakeUniqueId();

    platform::NotificationChannel m_androidNotificationChannel;
};

} // namespace VXPushNotifications
