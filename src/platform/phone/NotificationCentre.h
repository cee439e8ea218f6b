#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool hasLights = false;
    bool vibrates = false;
    bool isPrivateOnLockScreen = true;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireEpochMilliseconds = 0;
    /// Comes back to the game when the player taps the notification.
    std::string intent;
};

/// Reminders that the phone shows while the game is away.
class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission(std::function<void(bool isAllowed)> done) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the notification's id.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    /// The one whose tap opened the game.
    virtual std::optional<Notification> GetOpeningNotification() const = 0;
};

} // namespace platform
