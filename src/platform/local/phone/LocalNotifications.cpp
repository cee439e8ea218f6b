/*
 * Records channels, schedules and cancellations in the outbox and shows nothing itself. The
 * permission lives in the preference store, where RequestPermission and SetPermission both write
 * it and HasPermission reads it. Schedule does not consult it, so a caller that cares must ask
 * first.
 */
#include "platform/local/phone/LocalNotifications.h"

namespace platform {
namespace {

constexpr std::string_view SERVICE = "notifications";
constexpr std::string_view PERMISSION_KEY = "platform.notifications_allowed";

} // namespace

LocalNotifications::LocalNotifications(
    Mailbox& mailbox, Outbox& outbox, PreferenceStore& preferences)
    : m_mailbox(mailbox)
    , m_outbox(outbox)
    , m_preferences(preferences)
{
}

bool LocalNotifications::HasPermission() const
{
    return m_preferences.GetInt(PERMISSION_KEY) != 0;
}

void LocalNotifications::SetPermission(bool isAllowed)
{
    m_preferences.SetInt(PERMISSION_KEY, isAllowed ? 1 : 0);
}

void LocalNotifications::RequestPermission(std::function<void(bool)> done)
{
    m_mailbox.Post([this, done = std::move(done)] {
        // Stored before the callback, so that HasPermission already agrees with the answer inside
        // it. `allowsWhenAsked` is read on delivery, so a change made after the request still
        // counts.
        SetPermission(allowsWhenAsked);
        CallIfSet(done, allowsWhenAsked);
    });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    m_outbox.Add(SERVICE, "channel",
        { { "id", channel.id }, { "name", channel.name }, { "description", channel.description },
            { "importance", channel.importance } });
}

int LocalNotifications::Schedule(const Notification& notification, const std::string& channelId)
{
    // Ids start at 1 and rise by one with each call; the counter is not saved, so a new object
    // starts again.
    m_outbox.Add(SERVICE, "schedule",
        { { "id", ++m_lastId }, { "channel", channelId }, { "title", notification.title },
            { "text", notification.text }, { "smallIcon", notification.smallIcon },
            { "largeIcon", notification.largeIcon },
            { "fireTime", notification.fireEpochMilliseconds },
            { "intent", notification.intent } });
    return m_lastId;
}

void LocalNotifications::CancelAll()
{
    m_outbox.Add(SERVICE, "cancel_all");
}

} // namespace platform
