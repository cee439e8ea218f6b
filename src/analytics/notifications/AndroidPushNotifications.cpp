/*
 * Schedules local notifications when the app is paused, cancels them when it returns, and reports
 * to analytics what became of them. Each scheduled message carries its ids in the intent, which is
 * read back when the player opens the app through it. A serialised copy of the schedule is saved
 * on pause, so that the next start or return can judge each message against the clock. The saved
 * permission flags and m_notificationEnabled follow the device's permission and decide whether
 * pausing does anything.
 */
#include "analytics/notifications/AndroidPushNotifications.h"

#include "analytics/schemas/AppSchemas.h"
#include "core/events/EventsQueue.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "core/security/Guid.h"
#include "core/time/TimeUtils.h"
#include "engine/base/Maths.h"
#include "engine/base/Strings.h"
#include "settings/adapters/GameSettings.h"

#include <fmt/format.h>

using VXAnalytics::PushNotificationStatusSchema;
using VXCore::Zuvadiri;
using Acceptance = PushNotificationStatusSchema::PushNotificationAcceptance;

namespace VXPushNotifications {
namespace {

// The enabled flag holds the permission as last seen, the answered flag whether the player has
// replied to the request, and the third key the schedule written at the last pause.
constexpr std::string_view ENABLED_KEY = "PUSH_NOTIFICATION_ENABLED";
constexpr std::string_view ANSWERED_KEY = "PUSH_NOTIFICATION_ANSWERED";
constexpr std::string_view SCHEDULED_KEY = "SCHEDULED_PUSH_NOTIFICATIONS";
constexpr size_t UNIQUE_ID_LENGTH = 32;

template <class... Arguments>
void LogNotifications(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::NOTIFICATIONS);
}

template <class Schema>
void Record(Schema&& schema)
{
    // Without analytics access the event is dropped silently, so callers need no check of their
    // own.
    if (const Ref<VXCore::AnalyticsAccess> analytics = Zuvadiri::Analytics()) {
        analytics->AddEvent(schema);
    }
}

} // namespace

AndroidPushNotifications::AndroidPushNotifications()
    : m_androidNotificationChannel {
        .id = std::string(CHANNEL_ID),
        .name = "Brassholt_Notification_Channel",
        .description = "Brassholt Android Push Notification",
    }
{
}

void AndroidPushNotifications::Initialise()
{
    // Runs first because it sets m_notificationEnabled, which CancelAllLocalNotifications further
    // down relies on when it verifies the saved schedule.
    CheckForPermissionChange();
    LogNotifications("Initialise()");
    if (const Ref<VXCore::EventsQueue> queue = Zuvadiri::Core()->GetEventsQueue()) {
        // The request waits for its turn in the queue instead of being made here. It stays
        // subscribed until the player has answered.
        queue->Subscribe(
            VXCore::EventsQueue::Event::Of<&AndroidPushNotifications::RequestUserPermission>(this),
            NOTIFICATIONS_PRIORITY);
    }
    RegisterForAndroidNotifications();
    OnUserRespondedToNotification();
    CancelAllLocalNotifications();
}

void AndroidPushNotifications::CheckForPermissionChange()
{
    const bool saved = Vexmoor::GetBool(ENABLED_KEY, false);
    const bool device = platform::Get().Notifications().HasPermission();
    // Catches a change made in the phone's settings between runs. With false saved and true on the
    // device, TURNED_ON is recorded and true is saved, so the next start finds them equal and
    // records nothing.
    if (saved != device) {
        Vexmoor::SetBool(ENABLED_KEY, device);
        Record(
            PushNotificationStatusSchema(device ? Acceptance::TURNED_ON : Acceptance::TURNED_OFF));
    }
    LogNotifications("CheckForPermissionChange() Saved: {0}, Device: {1}", saved, device);
    m_notificationEnabled = device;
}

void AndroidPushNotifications::RequestUserPermission()
{
    // A player who has answered once is not asked again; the handler just leaves the queue.
    if (Vexmoor::GetBool(ANSWERED_KEY, false)) {
        Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
            VXCore::EventsQueue::Event::Of<&AndroidPushNotifications::RequestUserPermission>(this));
        return;
    }
    platform::Get().Notifications().RequestPermission(
        Bind(this, &AndroidPushNotifications::OnPermissionAnswered));
}

void AndroidPushNotifications::OnPermissionAnswered(bool isAllowed)
{
    LogNotifications("RequestNotificationPermission - Answered: {0} ", isAllowed);
    LogNotifications("SendPlayerNotificationAnalyticEvent()");
    Record(PushNotificationStatusSchema(isAllowed ? Acceptance::ACCEPTED : Acceptance::REJECTED));
    Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
        VXCore::EventsQueue::Event::Of<&AndroidPushNotifications::RequestUserPermission>(this));
    m_notificationEnabled = isAllowed;
    Vexmoor::SetBool(ANSWERED_KEY, true);
    // Saving the answer here as well keeps the next CheckForPermissionChange from reporting the
    // same change again as TURNED_ON.
    Vexmoor::SetBool(ENABLED_KEY, isAllowed);
}

void AndroidPushNotifications::RegisterForAndroidNotifications()
{
    platform::Get().Notifications().RegisterChannel(m_androidNotificationChannel);
    LogNotifications("RegisterForAndroidNotifications()");
}

void AndroidPushNotifications::DoOnApplicationPause(bool paused)
{
    if (!m_notificationEnabled) {
        return;
    }
    if (!paused) {
        // Coming back undoes the pause: the opening is reported, the pending messages are verified
        // and cancelled, and the dictionary is emptied so that the next pause saves only its own
        // messages.
        OnUserRespondedToNotification();
        CancelAllLocalNotifications();
        m_notificationsDictionary.clear();
        return;
    }
    const Ref<VXCore::GameSettingsAccess> access = Zuvadiri::GameSettings();
    if (const auto settings = access ? access->GetCoreSettings() : nullptr) {
        for (const auto& message : settings->pushNotifications.messages) {
            SendLocalPushNotification(message.timeMS, Vexmoor::GetLocalisedText(message.title),
                Vexmoor::GetLocalisedText(message.message), message.messageId, {});
        }
    }
    Vexmoor::SetString(SCHEDULED_KEY, Serialise(m_notificationsDictionary));
    // Written out at once, because Android may end a paused app without further notice and the
    // schedule would then be lost to the next start.
    Vexmoor::Save();
}

int AndroidPushNotifications::SendLocalPushNotification(int64_t inMilliseconds,
    const std::string& title, const std::string& messageBody, const std::string& messageId,
    const std::string& customData)
{
    // Returns -1 for a delay of zero, before anything is scheduled, recorded or stored; otherwise
    // the id that the platform gave.
    if (inMilliseconds == 0) {
        Debugger::Error("Notification trying to be set with a time of 0 which is not allowed, "
                        "notification not set: "
            + title);
        return -1;
    }
    LogNotifications(
        "SendLocalPushNotification() inMilliseconds: {0}, title: {1}, messageBody: {2}",
        inMilliseconds, title, messageBody);
    LogNotifications("SendLocalPushNotification() Android called");

    const std::string uniqueId = MakeUniqueId();
    const int64_t fireTime = VXCore::TimeUtils::GetEpochTimeMills() + inMilliseconds;
    // The intent is the custom data, a line feed, then both ids. With no custom data, message
    // "day1" and unique id "ab12" it is "\nday1,ab12". ReadIntent depends on this layout, so the
    // two must change together, and a message id must not contain a comma.
    const platform::Notification notification {
        .title = title,
        .text = messageBody,
        .smallIcon = std::string(GAME_ICON_SMALL),
        .largeIcon = std::string(GAME_ICON_LARGE),
        .fireEpochMilliseconds = fireTime,
        .intent = customData + "\n" + messageId + "," + uniqueId,
    };
    LogNotifications("Set NOTIFICATION {0}", inMilliseconds / VXCore::TimeUtils::SECOND);
    const int id = platform::Get().Notifications().Schedule(notification, std::string(CHANNEL_ID));
    Record(VXAnalytics::PushNotificationScheduled(
        uniqueId, title, inMilliseconds / VXCore::TimeUtils::SECOND, messageId));
    // The key joins both ids, as in "7_day1" for platform id 7, so one message scheduled twice
    // under different platform ids keeps two entries. If the key does exist, try_emplace keeps the
    // older entry.
    m_notificationsDictionary.try_emplace(fmt::format("{0}_{1}", id, messageId),
        SavedNotificationData { fireTime, title, messageId, uniqueId });
    LogNotifications("Notification Send with ID: {0}", id);
    return id;
}

std::pair<std::string, std::string> AndroidPushNotifications::ReadIntent(std::string_view intent)
{
    // Searching from the end lets the custom data contain line feeds and commas of its own. An
    // intent without a line feed is read whole.
    const size_t lineFeed = intent.rfind('\n');
    const std::string_view ids =
        Strings::Trim(lineFeed == std::string_view::npos ? intent : intent.substr(lineFeed + 1));
    const size_t comma = ids.find(',');
    // Without a comma the ids cannot be told apart, so both come back empty.
    if (comma == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = ids.substr(comma + 1);
    // Anything after a second comma is dropped: "day1,ab12,x" gives "day1" and "ab12". With no
    // second comma, find returns npos and substr takes the rest.
    return { std::string(ids.substr(0, comma)), std::string(rest.substr(0, rest.find(','))) };
}

void AndroidPushNotifications::OnUserRespondedToNotification()
{
    const std::optional<platform::Notification> opening =
        platform::Get().Notifications().GetOpeningNotification();
    if (!opening) {
        LogNotifications("OnUserRespondedToNotification() - Last notification data is null");
        return;
    }
    LogNotifications("OnUserRespondedToNotification() called");
    const auto [messageId, uniqueId] = ReadIntent(opening->intent);
    LogNotifications("User opened app using notification, id: {0}", messageId);
    // An intent that could not be read still counts as a session, with empty ids.
    Record(VXAnalytics::PushNotificationSession(uniqueId, opening->title, messageId));
}

void AndroidPushNotifications::CancelAllLocalNotifications()
{
    LogNotifications("CancelAllLocalNotifications()");
    // Works from the saved text and not from m_notificationsDictionary, which is empty after a
    // fresh start.
    VerifyScheduledNotifications();
    platform::Get().Notifications().CancelAll();
}

void AndroidPushNotifications::VerifyScheduledNotifications() const
{
    const int64_t now = VXCore::TimeUtils::GetEpochTimeMills();
    for (const auto& [key, data] : Deserialise(Vexmoor::GetString(SCHEDULED_KEY, {}))) {
        double seconds = 0;
        bool verified = false;
        std::string context;
        // The outcome is inferred from the clock and the permission; the platform is not asked
        // whether the message was shown. If now is 5000 and the message was due at 8000, it is
        // "too_early" with 0 seconds. If now is 8000 and it was due at 5000, 3 seconds have passed
        // and it is verified, or "turned_off" without permission.
        if (now < data.Time) {
            context = "too_early";
        } else if (now > data.Time) {
            seconds = VXCore::TimeUtils::MillisecondsToSeconds(now - data.Time);
            verified = m_notificationEnabled;
            context = m_notificationEnabled ? "" : "turned_off";
        }
        LogNotifications(
            "GetLastScheduledNotification() messageId: {0}, message scheduled at: {1} ",
            data.MessageId, FormatTime(data.Time));
        Record(VXAnalytics::PushNotificationPushVerified(data.UniqueId, Maths::RoundToInt(seconds),
            data.Title, data.MessageId, verified, context));
    }
}

std::string AndroidPushNotifications::MakeUniqueId()
{
    // Not from the game's generator: a pause must not shift the chance of later play, and a fixed
    // seed must not give two installs the same ids.
    return VXCore::Guid::NewGuid().substr(0, UNIQUE_ID_LENGTH);
}

} // namespace VXPushNotifications
